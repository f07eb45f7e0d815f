/*
 * Converts through wchar_t in both directions: the C runtime widens narrow text, which pvString
 * then decodes as UTF-16, and narrows text that pvString has turned into UTF-16. Both methods set
 * the status to Valid first, so a caller's old value does not survive. The objects hold no data.
 */
#include "text/pvStringCRTEncoding.h"

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Measures, then converts. Some runtimes notice a bad character only in the second pass.
template <typename To, typename From>
std::optional<std::basic_string<To>> Convert(std::size_t (*convert)(To*, const From*, std::size_t),
                                             const From* text) {
  constexpr auto kNotConvertible = static_cast<std::size_t>(-1);
  const std::size_t length = convert(nullptr, text, 0);
  if (length == kNotConvertible) return std::nullopt;
  std::basic_string<To> result(length, To{});
  // One unit more than measured, so that the runtime can write its terminator onto the string's
  // own.
  if (convert(result.data(), text, length + 1) == kNotConvertible) return std::nullopt;
  return result;
}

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

  // The status can still become Failed here, when the wide text is not well-formed UTF-16.
  if (const auto wide = Convert(std::mbstowcs, text)) return {wide->c_str(), status};
  status = pvTextStatus::Failed;
  return pvString::failure("Failed to construct string from MB string.");
}

pvMBString pvStringCRTEncoding::to_multibyte(const pvString& text, pvTextStatus& status) const {
  status = pvTextStatus::Valid;
  // Becomes an empty text with data, unlike the other direction, where null stays null.
  if (text.is_null()) return pvMBString::from_literal("");

  if (const auto narrow = Convert(std::wcstombs, text.to_utf16().c_str())) return narrow->c_str();
  status = pvTextStatus::Failed;
  return "Failed to convert string to MB";
}
