#include "talvec/CFilter.h"

#include "talvec/CToolpathOutputStream.h"
#include "talvec/EntryTable.h"

namespace Talvec::Binding {

struct CFilter::Entries : EntryTable {
  using EntryTable::EntryTable;

  talvec_filter_instream_fn* inStream = Optional("talvec_filter_instream");
  talvec_filter_outstream_fn* outStream = Optional("talvec_filter_outstream");
};

CFilter::CFilter(const talvec_handle& handle)
    : CBase(handle), entries_(CachedTable<Entries>(handle.lookup)) {}

std::shared_ptr<CToolpathOutputStream> CFilter::InStream() {
  talvec_handle stream{};
  Call("InStream", entries_.inStream, &stream);
  return Adopt<CToolpathOutputStream>(stream);
}

void CFilter::OutStream(const CToolpathOutputStream* destination) {
  talvec_handle handle = HandleOrEmpty(destination);
  Call("OutStream", entries_.outStream, &handle);
}

}  // namespace Talvec::Binding
