#pragma once

#include "text/pvString.h"

// The kernel's base exception. It is not a `std::exception`, so the two are caught apart.
class zxaException {
 public:
  zxaException() = default;
  explicit zxaException(const pvString& message) : message_(message) {}
  zxaException(const zxaException&) = default;
  zxaException& operator=(const zxaException&) = default;
  virtual ~zxaException() = default;

  virtual pvString GetMessage() const { return message_; }

 private:
  pvString message_;
};
