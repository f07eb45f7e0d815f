#include "talvec/CJobfileProcessing.h"

#include "talvec/EntryTable.h"

namespace Talvec::Binding {

struct CJobfileProcessing::Entries : EntryTable {
  using EntryTable::EntryTable;

  talvec_jobfileprocessing_setprogressoutputstream_fn* setProgressOutputStream =
      Optional("talvec_jobfileprocessing_setprogressoutputstream");
  talvec_jobfileprocessing_setmessageoutputstream_fn* setMessageOutputStream =
      Optional("talvec_jobfileprocessing_setmessageoutputstream");
  talvec_jobfileprocessing_settoolpathoutputstream_fn* setToolpathOutputStream =
      Optional("talvec_jobfileprocessing_settoolpathoutputstream");
  talvec_jobfileprocessing_processjob_fn* processJob =
      Optional("talvec_jobfileprocessing_processjob");
};

CJobfileProcessing::CJobfileProcessing(const talvec_handle& handle)
    : CBase(handle), entries_(CachedTable<Entries>(handle.lookup)) {}

}  // namespace Talvec::Binding
