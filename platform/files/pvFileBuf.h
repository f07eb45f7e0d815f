#pragma once

#include <cstdio>
#include <istream>
#include <memory>
#include <ostream>
#include <streambuf>

struct pvFileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using pvOpenFile = std::unique_ptr<std::FILE, pvFileCloser>;

// A stream buffer over a C stream, which it closes.
class pvFileBuf : public std::streambuf {
 public:
  explicit pvFileBuf(std::FILE* file) : file_(file) {}

 protected:
  int_type overflow(int_type character) override;
  int_type underflow() override;

 private:
  pvOpenFile file_;
  char current_ = 0;
};

// A standard stream that owns its `pvFileBuf`.
template <typename Stream>
class pvFileBufStream : public Stream {
 public:
  explicit pvFileBufStream(std::FILE* file) : Stream(nullptr), buffer_(file) {
    this->rdbuf(&buffer_);
  }

 private:
  pvFileBuf buffer_;
};

using pvFileBufIStream = pvFileBufStream<std::istream>;
using pvFileBufOStream = pvFileBufStream<std::ostream>;
