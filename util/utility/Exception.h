#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <typeinfo>

namespace Vexal {

// The root of the library's failures: a UTF-16 message and, where there is one, a system status.
class Exception : public std::exception {
 public:
  Exception() = default;
  explicit Exception(const std::wstring& message, uint32_t code = 0);

  // The message in UTF-8.
  const char* what() const noexcept override { return text_.c_str(); }
  const std::wstring& getMessage() const { return message_; }
  uint32_t getCode() const { return code_; }

  // The readable name of the class that was thrown; null unless it went through `raise`.
  const char* getTypeName() const { return typeName_; }
  void setTypeName(const char* typeName) { typeName_ = typeName; }

 private:
  const char* typeName_ = nullptr;
  std::wstring message_;
  std::string text_;
  uint32_t code_ = 0;
};

// Any failure of a stream or a file.
class IOException : public Exception {
 public:
  using Exception::Exception;
  IOException() = default;
  explicit IOException(uint32_t code) : Exception({}, code) {}
};

class EndOfStreamException : public IOException {};

class MemoryException : public Exception {
 public:
  using Exception::Exception;
};

class NullPointerException : public MemoryException {};

std::string getReadableName(const std::type_info& type);

// Throws the exception, marked with the name of its class.
template <class E>
[[noreturn]] void raise(E exception) {
  static const std::string typeName = getReadableName(typeid(E));
  exception.setTypeName(typeName.c_str());
  throw exception;
}

}  // namespace Vexal
