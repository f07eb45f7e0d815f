#include "talvec/CProgressOutputStream.h"

#include "talvec/EntryTable.h"

namespace Talvec::Binding {

struct CProgressOutputStream::Entries : EntryTable {
  using EntryTable::EntryTable;

  Address onBegin = Optional("talvec_progressoutputstream_onbegin");
  talvec_progressoutputstream_ontask_fn* onTask = Optional("talvec_progressoutputstream_ontask");
  talvec_progressoutputstream_onprogress_fn* onProgress =
      Optional("talvec_progressoutputstream_onprogress");
  Address onEnd = Optional("talvec_progressoutputstream_onend");
};

CProgressOutputStream::CProgressOutputStream(const talvec_handle& handle)
    : CBase(handle), entries_(CachedTable<Entries>(handle.lookup)) {}

void CProgressOutputStream::OnTask(const std::string& task) {
  Call("OnTask", entries_.onTask, task.c_str());
}

void CProgressOutputStream::OnProgress(float fraction, bool* abort) {
  Call("OnProgress", entries_.onProgress, fraction, abort);
}

}  // namespace Talvec::Binding
