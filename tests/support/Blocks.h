/*
 * Builds binary blocks from the inside out: Raw copies numbers as bytes in the host's own order,
 * and Block puts the tag and payload size before them.
 */
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

// xbsrf bytes laid out by hand, sharing nothing with the reader or the writer.
namespace blocks {

template <class T>
std::string Raw(std::initializer_list<T> values) {
  return {reinterpret_cast<const char*>(values.begin()), values.size() * sizeof(T)};
}

inline constexpr auto U16 = Raw<uint16_t>;
inline constexpr auto U32 = Raw<uint32_t>;
inline constexpr auto F32 = Raw<float>;
inline constexpr auto F64 = Raw<double>;

inline std::string Zeros(size_t count) { return std::string(count, '\0'); }

inline std::string Block(const std::string& tag, const std::string& payload = "") {
  return tag + U32({static_cast<uint32_t>(payload.size())}) + payload;
}

inline std::string Text(std::string text, const std::string& tag = "TEXT") {
  // Taken before the padding: "abcde" stores length 5, then eight bytes, in a block of size 12.
  const auto length = static_cast<uint32_t>(text.size());
  while (text.size() % 4 != 0) text += '\0';
  return Block(tag, U32({length}) + text);
}

inline const std::string kUri =
    "http://ns.vexal.example/namespace/format/extensible-binary-surface";
// The size 72 is 4 bytes of length field, 66 characters and 2 zeros of padding.
inline const std::string kOpening = "TEXT" + U32({72, 66}) + kUri + Zeros(2);
inline const std::string kEnd = Block("ENDM");

}  // namespace blocks
