#pragma once

#include <ole2.h>

// A failed COM call, as an exception.
class _com_error {
 public:
  explicit _com_error(HRESULT result) : result_(result) {}

  HRESULT Error() const { return result_; }

 private:
  HRESULT result_;
};
