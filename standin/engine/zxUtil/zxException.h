#pragma once

#include <zxUtil/zxstring.h>

#include <cstdint>
#include <exception>
#include <string>
#include <vector>

namespace misc {

// The exception of every failing engine call: a code, a message and the errors that led to it.
class zxException : public std::exception {
 public:
  struct Entry {
    uint32_t code = 0;
    zxstring message;
  };
  // The causes, the earliest first. The exception's own code and message are not among them.
  using Stack = std::vector<Entry>;

  // The code of a failure that only its message describes.
  static constexpr int32_t kGeneralError = 0;

  zxException(int32_t code, const zxstring& message, Stack causes = {});

  int32_t GetErrorCode() const { return code_; }
  const Stack& GetExceptionStack() const { return causes_; }
  // The message, then those of the causes from the latest to the earliest, one on each line.
  zxstring GetCompleteErrorMessage() const { return completeMessage_; }
  const char* what() const noexcept override { return completeMessage_.c_str(); }

 private:
  int32_t code_;
  Stack causes_;
  std::string completeMessage_;
};

// Throws a general error with the message unless the condition holds.
inline void Require(bool condition, const char* message) {
  if (!condition) throw zxException(zxException::kGeneralError, message);
}

namespace detail {

// The source position is for a debugger: users read the message, so it is kept out of that.
[[noreturn]] void ThrowZxException(int32_t code, const char* sourcePosition,
                                   const zxstring& message);
[[noreturn]] void ThrowNullPointerException();

}  // namespace detail
}  // namespace misc
