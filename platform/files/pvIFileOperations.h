#pragma once

#include <cstdint>
#include <cstdio>
#include <iosfwd>
#include <memory>

#include "files/pvByteArray.h"
#include "files/pvPath.h"
#include "system/pvStatus.h"

enum class pvFileKind : uint32_t { File = 0, Directory = 1, Missing = 2 };

// One way to open a C stream.
class pvIFileMode {
 public:
  // Null on failure.
  virtual std::FILE* open(const pvPath& path) const = 0;
  virtual ~pvIFileMode() = default;
};

// Walks the entries of a directory, "." and ".." among them.
class pvIFileIterator {
 public:
  virtual ~pvIFileIterator() = default;
  // Whether the iterator was made on something other than a directory.
  virtual bool is_invalid() const = 0;
  // True before the first entry and after the last.
  virtual bool at_end() const = 0;
  // True when an entry is current. After the last entry, the next call starts over.
  virtual bool next() = 0;

  const pvPathText& current() const { return current_; }

 protected:
  explicit pvIFileIterator(const pvPath& directory) : directory_(directory) {}

  pvPath directory_;
  pvPathText current_;
};

// All access to the file system. Nothing throws: a failure is false, a failed status or a text
// without buffer.
class pvIFileOperations {
 public:
  virtual pvFileKind kind(const pvPath& path) const = 0;
  virtual bool remove_file(const pvPath& path) const = 0;
  // Creates one level only.
  virtual bool create_directory(const pvPath& path) const = 0;
  virtual bool remove_directory(const pvPath& path) const = 0;
  virtual std::shared_ptr<pvIFileIterator> directory_iterator(const pvPath& path) const = 0;

  virtual const pvIFileMode& read_mode() const = 0;
  virtual const pvIFileMode& read_write_mode() const = 0;
  virtual const pvIFileMode& write_mode() const = 0;

  virtual bool is_valid(const pvPath& path) const = 0;
  virtual bool is_network_path(const pvPath& path) const;
  // The text with the system's own separator.
  virtual pvString native_path(const pvPath& path) const = 0;

  virtual pvStatus write_file(const pvPath& path, const pvByteArray& bytes) const;
  // Leaves `bytes` alone on failure.
  virtual pvStatus read_file(const pvPath& path, pvByteArray& bytes) const;
  // 0 for a file that does not open.
  virtual uint64_t file_size(const pvPath& path) const;

  // Neither of these two replaces an existing target.
  virtual pvStatus move_file(const pvPath& from, const pvPath& to) const;
  virtual pvStatus rename_directory(const pvPath& directory, const pvPathText& newName) const;
  virtual pvStatus rename_in_place(const pvPath& path, const pvPathText& newName) const;

  virtual pvPathText full_path(const pvPath& path) const;
  // The network name of a path on a mapped drive, else the full path.
  virtual pvPathText universal_path(const pvPath& path) const;
  virtual pvPathText weakly_canonical_path(const pvPath& path) const = 0;
  // The file must exist.
  virtual pvPathText canonical_path(const pvPath& path) const = 0;

  virtual pvStatus open_input_stream(const pvPath& path,
                                     std::unique_ptr<std::istream>& stream) const;
  virtual pvStatus open_output_stream(const pvPath& path,
                                      std::unique_ptr<std::ostream>& stream) const;

  virtual ~pvIFileOperations() = default;
  virtual pvStatus rename(const pvPath& from, const pvPath& to) const = 0;
};
