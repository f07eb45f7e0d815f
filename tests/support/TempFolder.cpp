#include "support/TempFolder.h"

#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

namespace support {

namespace fs = std::filesystem;

fs::path PathFromUtf8(std::string_view text) { return std::u8string(text.begin(), text.end()); }

std::string ToUtf8(const fs::path& path) {
  const std::u8string text = path.generic_u8string();
  return {text.begin(), text.end()};
}

TempFolder::TempFolder(std::string_view prefix) {
  std::random_device random;
  fs::path path;
  do {
    path = fs::temp_directory_path() /
           PathFromUtf8(std::string(prefix) + "-" + std::to_string(random()));
  } while (!fs::create_directory(path));
  path_ = ToUtf8(path);
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  fs::remove_all(PathFromUtf8(path_), ignored);
}

std::string TempFolder::Path(std::string_view name) const {
  return path_ + "/" + std::string(name);
}

std::string TempFolder::Write(std::string_view name, std::string_view bytes) const {
  std::ofstream file(PathFromUtf8(Path(name)), std::ios::binary);
  if (!(file << bytes << std::flush)) throw std::runtime_error("cannot write " + Path(name));
  return Path(name);
}

std::string TempFolder::Read(std::string_view name) const {
  std::ifstream file(PathFromUtf8(Path(name)), std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + Path(name));
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

bool TempFolder::Has(std::string_view name) const { return fs::exists(PathFromUtf8(Path(name))); }

std::string TempFolder::MakeFolder(std::string_view name) const {
  fs::create_directories(PathFromUtf8(Path(name)));
  return Path(name);
}

}  // namespace support
