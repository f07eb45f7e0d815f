#include "files/pvIFileOperations.h"

#include <algorithm>
#include <new>
#include <utility>

#include "files/pvFileBuf.h"

namespace {

pvStatus Failure() { return pvStatus(pvStatus::kFailure); }
pvStatus Success() { return pvStatus(pvStatus::kSuccess); }

template <typename Stream>
pvStatus OpenStream(const pvIFileMode& mode, const pvPath& path, std::unique_ptr<Stream>& stream) {
  std::FILE* file = mode.open(path);
  if (!file) return Failure();
  stream = std::make_unique<pvFileBufStream<Stream>>(file);
  return pvStatus::from(stream->good());
}

}  // namespace

bool pvIFileOperations::is_network_path(const pvPath&) const { return false; }

pvStatus pvIFileOperations::write_file(const pvPath& path, const pvByteArray& bytes) const {
  std::FILE* file = write_mode().open(path);
  if (!file) return Failure();
  const bool written =
      bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  // The last bytes reach the disk only now.
  const bool closed = std::fclose(file) == 0;
  return pvStatus::from(written && closed);
}

pvStatus pvIFileOperations::read_file(const pvPath& path, pvByteArray& bytes) const {
  const uint64_t size = file_size(path);
  const pvOpenFile file(read_mode().open(path));
  if (!file) return Failure();

  std::unique_ptr<unsigned char[]> content(new (std::nothrow) unsigned char[size]);
  if (!content) return Failure();
  if (std::fread(content.get(), 1, size, file.get()) != size || std::ferror(file.get()))
    return Failure();
  bytes = pvByteArray::adopt(std::move(content), size);
  return Success();
}

uint64_t pvIFileOperations::file_size(const pvPath& path) const {
  const pvOpenFile file(read_mode().open(path));
  if (!file || std::fseek(file.get(), 0, SEEK_END) != 0) return 0;
  return std::max(std::ftell(file.get()), 0L);
}

pvStatus pvIFileOperations::move_file(const pvPath& from, const pvPath& to) const {
  if (from.str().is_null() || kind(from) != pvFileKind::File || kind(to) != pvFileKind::Missing)
    return Failure();
  return rename(from, to);
}

pvStatus pvIFileOperations::rename_directory(const pvPath& directory,
                                             const pvPathText& newName) const {
  const pvPath target = directory.parent().join(newName);
  if (directory.str().is_null() || kind(directory) != pvFileKind::Directory ||
      kind(target) != pvFileKind::Missing)
    return Failure();
  return rename(directory, target);
}

pvStatus pvIFileOperations::rename_in_place(const pvPath& path, const pvPathText& newName) const {
  return rename(path, path.parent().join(newName));
}

pvPathText pvIFileOperations::full_path(const pvPath& path) const { return path.text(); }

pvPathText pvIFileOperations::universal_path(const pvPath& path) const { return full_path(path); }

pvStatus pvIFileOperations::open_input_stream(const pvPath& path,
                                              std::unique_ptr<std::istream>& stream) const {
  return OpenStream(read_mode(), path, stream);
}

pvStatus pvIFileOperations::open_output_stream(const pvPath& path,
                                               std::unique_ptr<std::ostream>& stream) const {
  return OpenStream(write_mode(), path, stream);
}
