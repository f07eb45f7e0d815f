#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace support {

// A path from UTF-8 text and back, the same on both systems and in any locale.
std::filesystem::path PathFromUtf8(std::string_view text);
std::string ToUtf8(const std::filesystem::path& path);

// A new, empty folder that is removed with all it holds. Names and paths are UTF-8 with '/'.
class TempFolder {
 public:
  explicit TempFolder(std::string_view prefix = "zx");
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& Path() const { return path_; }
  std::string Path(std::string_view name) const;

  // Returns the path of the file.
  std::string Write(std::string_view name, std::string_view bytes) const;
  std::string Read(std::string_view name) const;
  bool Has(std::string_view name) const;
  std::string MakeFolder(std::string_view name) const;

 private:
  std::string path_;
};

}  // namespace support
