#pragma once

#include <cstdint>

namespace Vexal {

// The outcome of a system call: 0, or its Windows error code.
class Status {
 public:
  Status() = default;
  // Takes the thread's last error unless the call that just returned succeeded.
  explicit Status(bool succeeded);

  bool isOk() const { return code_ == 0; }
  uint32_t getCode() const { return code_; }

 private:
  uint32_t code_ = 0;
};

}  // namespace Vexal
