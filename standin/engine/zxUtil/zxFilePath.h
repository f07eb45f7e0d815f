#pragma once

#include <zxUtil/zxstring.h>

#include <filesystem>
#include <string>

namespace misc {

// The file of that name, whatever the process's locale.
inline std::filesystem::path ToFilePath(const zxstring& name) {
  const std::string utf8 = name.ToUTF8();
  return std::u8string(utf8.begin(), utf8.end());
}

}  // namespace misc
