#include "files/pvFileBuf.h"

pvFileBuf::int_type pvFileBuf::overflow(int_type character) {
  if (!file_ || character == traits_type::eof()) return traits_type::eof();
  const char byte = traits_type::to_char_type(character);
  return std::fwrite(&byte, 1, 1, file_.get()) == 1 ? character : traits_type::eof();
}

pvFileBuf::int_type pvFileBuf::underflow() {
  if (!file_ || std::fread(&current_, 1, 1, file_.get()) != 1) return traits_type::eof();
  setg(&current_, &current_, &current_ + 1);
  return traits_type::to_int_type(current_);
}
