#pragma once

#include <cstdint>
#include <exception>
#include <string>

/// A bad argument of an exported function. It is the only failure whose code reaches the host.
class EZentrixInterfaceException : public std::exception {
 public:
  explicit EZentrixInterfaceException(int32_t code)
      : code_(code), message_("Zentrix Error " + std::to_string(code)) {}

  const char* what() const noexcept override { return message_.c_str(); }
  int32_t GetCode() const noexcept { return code_; }

 private:
  int32_t code_;
  std::string message_;
};
