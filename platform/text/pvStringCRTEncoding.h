#pragma once

#include "text/pvIStringEncoding.h"

// The multibyte encoding of the C runtime's current locale.
class pvStringCRTEncoding : public pvIStringEncoding {
 public:
  // The process-wide objects. The first is the default encoding of paths.
  static const pvStringCRTEncoding& instance();
  static const pvStringCRTEncoding& secondary_instance();

  pvString from_multibyte(const char* text, pvTextStatus& status) const override;
  pvMBString to_multibyte(const pvString& text, pvTextStatus& status) const override;
};
