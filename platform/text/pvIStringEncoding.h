#pragma once

#include "text/pvMBString.h"
#include "text/pvString.h"

// Converts between Unicode and narrow texts. A failed conversion sets the status and returns an
// error text.
class pvIStringEncoding {
 public:
  virtual pvString from_multibyte(const char* text, pvTextStatus& status) const = 0;
  virtual pvMBString to_multibyte(const pvString& text, pvTextStatus& status) const = 0;
  virtual ~pvIStringEncoding() = default;
};
