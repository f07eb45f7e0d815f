#pragma once

#include "files/pvIFileOperations.h"

// Opens C streams with one fixed mode text.
class pvWinFileMode : public pvIFileMode {
 public:
  std::FILE* open(const pvPath& path) const override;

 protected:
  explicit pvWinFileMode(const wchar_t* mode) : mode_(mode) {}

 private:
  const wchar_t* mode_;
};

struct pvWinReadMode : pvWinFileMode {
  pvWinReadMode() : pvWinFileMode(L"rb") {}
};

struct pvWinRWMode : pvWinFileMode {
  pvWinRWMode() : pvWinFileMode(L"r+b") {}
};

struct pvWinWriteMode : pvWinFileMode {
  pvWinWriteMode() : pvWinFileMode(L"wb") {}
};

// The file operations over Windows and its C runtime.
class pvWinFileOperations : public pvIFileOperations {
 public:
  static const pvWinFileOperations& instance();

  pvFileKind kind(const pvPath& path) const override;
  bool remove_file(const pvPath& path) const override;
  bool create_directory(const pvPath& path) const override;
  bool remove_directory(const pvPath& path) const override;
  std::shared_ptr<pvIFileIterator> directory_iterator(const pvPath& path) const override;

  const pvIFileMode& read_mode() const override { return readMode_; }
  const pvIFileMode& read_write_mode() const override { return readWriteMode_; }
  const pvIFileMode& write_mode() const override { return writeMode_; }

  bool is_valid(const pvPath& path) const override;
  bool is_network_path(const pvPath& path) const override;
  pvString native_path(const pvPath& path) const override;
  uint64_t file_size(const pvPath& path) const override;

  pvPathText full_path(const pvPath& path) const override;
  pvPathText universal_path(const pvPath& path) const override;
  pvPathText weakly_canonical_path(const pvPath& path) const override;
  pvPathText canonical_path(const pvPath& path) const override;

  // A stream that fails to open is handed over all the same.
  pvStatus open_input_stream(const pvPath& path,
                             std::unique_ptr<std::istream>& stream) const override;
  pvStatus open_output_stream(const pvPath& path,
                              std::unique_ptr<std::ostream>& stream) const override;

  pvStatus rename(const pvPath& from, const pvPath& to) const override;

 private:
  pvWinReadMode readMode_;
  pvWinRWMode readWriteMode_;
  pvWinWriteMode writeMode_;
};
