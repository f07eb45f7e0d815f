#pragma once

#include <filesystem>
#include <fstream>
#include <string>

namespace zxhost {

// A file that is replaced whole or not at all: it is written under another name until `Commit`.
class OutputFile {
 public:
  // The name is UTF-8. Throws when the file cannot be written.
  explicit OutputFile(const std::string& name);
  ~OutputFile();

  std::ostream& Stream() { return stream_; }
  void Commit();

 private:
  std::string name_;
  std::filesystem::path target_;
  std::filesystem::path draft_;  // Empty for a device or a pipe, which is written directly.
  std::ofstream stream_;
};

}  // namespace zxhost
