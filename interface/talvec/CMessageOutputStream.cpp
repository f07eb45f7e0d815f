#include "talvec/CMessageOutputStream.h"

#include "talvec/EntryTable.h"

namespace Talvec::Binding {

struct CMessageOutputStream::Entries : EntryTable {
  using EntryTable::EntryTable;

  talvec_messageoutputstream_oninfo_fn* onInfo = Optional("talvec_messageoutputstream_oninfo");
  talvec_messageoutputstream_onwarning_fn* onWarning =
      Optional("talvec_messageoutputstream_onwarning");
  talvec_messageoutputstream_onerror_fn* onError = Optional("talvec_messageoutputstream_onerror");
  talvec_messageoutputstream_ondebug_fn* onDebug = Optional("talvec_messageoutputstream_ondebug");
};

CMessageOutputStream::CMessageOutputStream(const talvec_handle& handle)
    : CBase(handle), entries_(CachedTable<Entries>(handle.lookup)) {}

void CMessageOutputStream::OnInfo(const std::string& text) {
  Call("OnInfo", entries_.onInfo, text.c_str());
}

void CMessageOutputStream::OnWarning(const std::string& text) {
  Call("OnWarning", entries_.onWarning, text.c_str());
}

void CMessageOutputStream::OnError(uint32_t code, const std::string& text) {
  Call("OnError", entries_.onError, code, text.c_str());
}

void CMessageOutputStream::OnDebug(const std::string& text) {
  Call("OnDebug", entries_.onDebug, text.c_str());
}

}  // namespace Talvec::Binding
