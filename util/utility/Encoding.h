#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Vexal {

// From UTF-16; an unpaired surrogate becomes U+FFFD.
std::string toUTF8(const wchar_t* units, size_t count);
void appendUTF8(std::wstring_view units, std::string& out);

// Through the system's ANSI code page; what it cannot hold becomes '_'. Failure gives an empty
// text.
std::string toMultiByte(const std::wstring& text);
std::wstring toWide(const std::string& text);

// From left to right; what was inserted is not searched again.
void replaceAll(std::string& text, const std::string& from, const std::string& to);
void replaceAll(std::wstring& text, const std::wstring& from, const std::wstring& to);

}  // namespace Vexal
