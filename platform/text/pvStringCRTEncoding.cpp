#include "text/pvStringCRTEncoding.h"

#include <cstdlib>
#include <string>

namespace {

constexpr auto kNotConvertible = static_cast<std::size_t>(-1);

}  // namespace

const pvStringCRTEncoding& pvStringCRTEncoding::instance() {
  static const pvStringCRTEncoding encoding;
  return encoding;
}

const pvStringCRTEncoding& pvStringCRTEncoding::secondary_instance() {
  static const pvStringCRTEncoding encoding;
  return encoding;
}

pvString pvStringCRTEncoding::from_multibyte(const char* text, pvTextStatus& status) const {
  status = pvTextStatus::Valid;
  if (!text) return {};

  const std::size_t length = std::mbstowcs(nullptr, text, 0);
  if (length == kNotConvertible) {
    status = pvTextStatus::Failed;
    return "Failed to construct string from MB string.";
  }
  std::wstring wide(length, L'\0');
  std::mbstowcs(wide.data(), text, length + 1);
  return {wide.c_str(), status};
}

pvMBString pvStringCRTEncoding::to_multibyte(const pvString& text, pvTextStatus& status) const {
  status = pvTextStatus::Valid;
  if (text.is_null()) return pvMBString::from_literal("");

  const std::wstring wide = text.to_utf16();
  const std::size_t length = std::wcstombs(nullptr, wide.c_str(), 0);
  if (length == kNotConvertible) {
    status = pvTextStatus::Failed;
    return "Failed to convert string to MB";
  }
  std::string narrow(length, '\0');
  std::wcstombs(narrow.data(), wide.c_str(), length + 1);
  return narrow.c_str();
}
