#include <zxUtil/zxException.h>

#include <utility>

namespace misc {

zxException::zxException(int32_t code, const zxstring& message, Stack causes)
    : code_(code), causes_(std::move(causes)), completeMessage_(message.ToUTF8()) {
  for (auto cause = causes_.rbegin(); cause != causes_.rend(); ++cause)
    completeMessage_ += '\n' + cause->message.ToUTF8();
}

namespace detail {

void ThrowZxException(int32_t code, const char* /*sourcePosition*/, const zxstring& message) {
  throw zxException(code, message);
}

void ThrowNullPointerException() {
  throw zxException(zxException::kGeneralError, "A null pointer was used.");
}

}  // namespace detail
}  // namespace misc
