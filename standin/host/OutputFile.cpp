/*
 * Writes to a draft beside the target and renames it over the target in Commit; without a Commit
 * the destructor deletes the draft.
 */
#include "OutputFile.h"

#include <random>
#include <stdexcept>

#include "System.h"

namespace zxhost {

namespace fs = std::filesystem;

OutputFile::OutputFile(const std::string& name) : name_(name), target_(PathFromUtf8(name)) {
  std::error_code ignored;
  if (fs::is_regular_file(target_, ignored) || !fs::exists(target_, ignored)) {
    // A rename would replace the link itself, so the file it leads to becomes the target.
    if (fs::is_symlink(target_, ignored)) target_ = fs::weakly_canonical(target_);
    draft_ = target_;
    draft_ += ".partial-" + std::to_string(std::random_device()());
  }
  stream_.open(draft_.empty() ? target_ : draft_, std::ios::binary);
  if (!stream_) throw std::runtime_error("cannot write " + name_);
}

OutputFile::~OutputFile() {
  stream_.close();
  std::error_code ignored;
  if (!draft_.empty()) fs::remove(draft_, ignored);
}

void OutputFile::Commit() {
  // Closing writes out what is still buffered, so a late write error shows before the rename.
  stream_.close();
  std::error_code error;
  if (stream_ && !draft_.empty()) fs::rename(draft_, target_, error);
  if (!stream_ || error) throw std::runtime_error("cannot write " + name_);
}

}  // namespace zxhost
