#pragma once

#include <cstdint>
#include <exception>
#include <string>

#include "zxkernel.h"

namespace Talvec::Binding {

/// The status codes of both directions. Unscoped, because they cross the boundary as plain
/// integers and a host may answer with any value.
enum ResultCode : int32_t {
  SUCCESS = TALVEC_SUCCESS,
  NOTIMPLEMENTED = TALVEC_NOTIMPLEMENTED,
  INVALIDPARAM = TALVEC_INVALIDPARAM,
  INVALIDCAST = TALVEC_INVALIDCAST,
  BUFFERTOOSMALL = TALVEC_BUFFERTOOSMALL,
  GENERICEXCEPTION = TALVEC_GENERICEXCEPTION,
  COULDNOTLOADLIBRARY = TALVEC_COULDNOTLOADLIBRARY,
  COULDNOTFINDLIBRARYEXPORT = TALVEC_COULDNOTFINDLIBRARYEXPORT,
  INCOMPATIBLEBINARYVERSION = TALVEC_INCOMPATIBLEBINARYVERSION,
};

/// A failure across the binding. An entry point that catches it answers with its code.
class ETalvecException : public std::exception {
 public:
  explicit ETalvecException(int32_t code, std::string detail = {});

  const char* what() const noexcept override { return message_.c_str(); }
  int32_t GetCode() const noexcept { return code_; }
  const std::string& GetDetail() const noexcept { return detail_; }

  /// "Error: NAME: text", where the text is the detail or, without one, the code's own.
  std::string BuildMessage() const;

 private:
  int32_t code_;
  std::string detail_;
  std::string message_;
};

}  // namespace Talvec::Binding
