#include "talvec/ClientImpl/EntryFrame.h"

#include "talvec/ClientImpl/CJobfileProcessing.h"
#include "talvec/ClientImpl/CToolpathOutputStream.h"

namespace Talvec::Binding::ClientImpl {

CBase& ObjectOf(const talvec_handle* handle) {
  RequireNonNull(handle);
  // Only the lookup function can vouch for the pointer: casting a foreign object would crash.
  const bool ours = handle->lookup == talvec_base_symbollookup ||
                    handle->lookup == talvec_jobfileprocessing_symbollookup ||
                    handle->lookup == talvec_toolpathoutputstream_symbollookup;
  if (!ours || handle->object == nullptr) throw ETalvecException(INVALIDCAST);
  return *static_cast<CBase*>(handle->object);
}

}  // namespace Talvec::Binding::ClientImpl
