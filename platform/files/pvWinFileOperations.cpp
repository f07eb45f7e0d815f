#include "files/pvWinFileOperations.h"

#include "system/pvWindows.h"
// These need the Windows types.
#include <direct.h>
#include <io.h>
#include <shlwapi.h>
#include <winnetwk.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include "files/pvFileBuf.h"
#include "system/pvWinText.h"

namespace {

constexpr int kReadableAndWritable = 0666;
constexpr DWORD kFirstUniversalNameSize = 128;

const wchar_t* Wide(const pvPath& path) { return pvWinText::wide(path.str()); }

// Through UTF-8, which the standard library reads alike in every locale. It throws on a text that
// is not Unicode; such a text names no file.
std::filesystem::path ToStandardPath(const pvPath& path) {
  const std::string text = path.str().to_utf8();
  if (pvString(text.c_str()).status() != pvTextStatus::Valid) return {};
  return std::u8string(text.begin(), text.end());
}

template <typename Resolve>
pvPathText Resolved(const pvPath& path, Resolve resolve) {
  std::error_code error;
  const std::u8string text = resolve(ToStandardPath(path), error).u8string();
  const pvString result(reinterpret_cast<const char*>(text.c_str()));
  if (error || result.empty() || result.status() != pvTextStatus::Valid) return {};
  return pvPathText::normalise(result);
}

class pvWinFileIterator : public pvIFileIterator {
 public:
  explicit pvWinFileIterator(const pvPath& directory)
      : pvIFileIterator(directory), invalid_(!directory.is_directory()) {}
  pvWinFileIterator(const pvWinFileIterator&) = delete;
  pvWinFileIterator& operator=(const pvWinFileIterator&) = delete;
  ~pvWinFileIterator() override { close(); }

  bool is_invalid() const override { return invalid_; }
  bool at_end() const override { return search_ == INVALID_HANDLE_VALUE; }

  bool next() override {
    WIN32_FIND_DATAW entry{};
    if (at_end())
      open(entry);
    else if (!FindNextFileW(search_, &entry))
      close();
    if (at_end()) return false;
    current_ = pvPathText(entry.cFileName);
    return true;
  }

 private:
  void open(WIN32_FIND_DATAW& first) {
    // The pattern of an empty path would list the root of the drive.
    if (directory_.str().empty()) return;
    search_ = FindFirstFileW((directory_.str() + "/*").utf16(), &first);
  }

  void close() {
    if (!at_end()) FindClose(search_);
    search_ = INVALID_HANDLE_VALUE;
  }

  bool invalid_;
  HANDLE search_ = INVALID_HANDLE_VALUE;
};

}  // namespace

std::FILE* pvWinFileMode::open(const pvPath& path) const {
  return path.str().empty() ? nullptr : _wfopen(Wide(path), mode_);
}

const pvWinFileOperations& pvWinFileOperations::instance() {
  static const pvWinFileOperations operations;
  return operations;
}

pvFileKind pvWinFileOperations::kind(const pvPath& path) const {
  if (path.str() == ".") return pvFileKind::Directory;
  const DWORD attributes = GetFileAttributesW(Wide(path));
  if (attributes == INVALID_FILE_ATTRIBUTES) return pvFileKind::Missing;
  return attributes & FILE_ATTRIBUTE_DIRECTORY ? pvFileKind::Directory : pvFileKind::File;
}

bool pvWinFileOperations::remove_file(const pvPath& path) const {
  _wchmod(Wide(path), kReadableAndWritable);
  return _wremove(Wide(path)) == 0;
}

bool pvWinFileOperations::create_directory(const pvPath& path) const {
  return _wmkdir(Wide(path)) == 0;
}

bool pvWinFileOperations::remove_directory(const pvPath& path) const {
  if (kind(path) != pvFileKind::Directory) return false;
  _wchmod(Wide(path), kReadableAndWritable);
  return _wrmdir(Wide(path)) == 0;
}

std::shared_ptr<pvIFileIterator> pvWinFileOperations::directory_iterator(const pvPath& path) const {
  return std::make_shared<pvWinFileIterator>(pvPath(path.text()));
}

bool pvWinFileOperations::is_valid(const pvPath& path) const { return !path.str().is_null(); }

bool pvWinFileOperations::is_network_path(const pvPath& path) const {
  return is_valid(path) && PathIsNetworkPathW(native_path(path).utf16());
}

pvString pvWinFileOperations::native_path(const pvPath& path) const {
  return path.str().replace_all("/", "\\");
}

uint64_t pvWinFileOperations::file_size(const pvPath& path) const {
  const pvOpenFile file(read_mode().open(path));
  if (!file || _fseeki64(file.get(), 0, SEEK_END) != 0) return 0;
  return std::max<int64_t>(_ftelli64(file.get()), 0);
}

pvPathText pvWinFileOperations::full_path(const pvPath& path) const {
  return pvWinText::query_path([&](wchar_t* buffer, DWORD size) {
    return GetFullPathNameW(Wide(path), size, buffer, nullptr);
  });
}

pvPathText pvWinFileOperations::universal_path(const pvPath& path) const {
  if (!is_valid(path)) return {};
  const pvPath full(full_path(path));
  if (!is_valid(full)) return {};

  const pvString local = native_path(full);
  std::vector<std::byte> record;
  DWORD size = kFirstUniversalNameSize;
  DWORD result = ERROR_MORE_DATA;
  while (result == ERROR_MORE_DATA && size > record.size()) {
    record.resize(size);
    result = WNetGetUniversalNameW(local.utf16(), UNIVERSAL_NAME_INFO_LEVEL, record.data(), &size);
  }
  if (result != NO_ERROR) return full.text();
  return pvWinText::to_path(
      reinterpret_cast<UNIVERSAL_NAME_INFOW*>(record.data())->lpUniversalName);
}

pvPathText pvWinFileOperations::weakly_canonical_path(const pvPath& path) const {
  return Resolved(path, [](const std::filesystem::path& name, std::error_code& error) {
    return std::filesystem::weakly_canonical(name, error);
  });
}

pvPathText pvWinFileOperations::canonical_path(const pvPath& path) const {
  return Resolved(path, [](const std::filesystem::path& name, std::error_code& error) {
    return std::filesystem::canonical(name, error);
  });
}

pvStatus pvWinFileOperations::open_input_stream(const pvPath& path,
                                                std::unique_ptr<std::istream>& stream) const {
  stream = std::make_unique<std::ifstream>(ToStandardPath(path), std::ios::binary);
  // Whether a directory opens as a stream is up to the standard library.
  if (kind(path) == pvFileKind::Directory) stream->setstate(std::ios::failbit);
  return pvStatus::from(stream->good());
}

pvStatus pvWinFileOperations::open_output_stream(const pvPath& path,
                                                 std::unique_ptr<std::ostream>& stream) const {
  stream = std::make_unique<std::ofstream>(ToStandardPath(path), std::ios::binary);
  return pvStatus::from(stream->good());
}

pvStatus pvWinFileOperations::rename(const pvPath& from, const pvPath& to) const {
  return pvStatus::from(_wrename(Wide(from), Wide(to)) == 0);
}
