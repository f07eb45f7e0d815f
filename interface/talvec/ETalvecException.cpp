#include "talvec/ETalvecException.h"

#include <utility>

namespace Talvec::Binding {
namespace {

struct CodeText {
  const char* name;
  const char* text;
};

CodeText Describe(int32_t code) {
  switch (code) {
    case SUCCESS:
      return {"SUCCESS", "success"};
    case NOTIMPLEMENTED:
      return {"NOTIMPLEMENTED", "functionality not implemented"};
    case INVALIDPARAM:
      return {"INVALIDPARAM", "an invalid parameter was passed"};
    case INVALIDCAST:
      return {"INVALIDCAST", "a type cast failed"};
    case BUFFERTOOSMALL:
      return {"BUFFERTOOSMALL", "a provided buffer is too small"};
    case GENERICEXCEPTION:
      return {"GENERICEXCEPTION", "a generic exception occurred"};
    case COULDNOTLOADLIBRARY:
      return {"COULDNOTLOADLIBRARY", "the library could not be loaded"};
    case COULDNOTFINDLIBRARYEXPORT:
      return {"COULDNOTFINDLIBRARYEXPORT",
              "a required exported symbol could not be found in the library"};
    case INCOMPATIBLEBINARYVERSION:
      return {"INCOMPATIBLEBINARYVERSION",
              "the version of the binary interface does not match the bindings interface"};
    default:
      return {"UNKNOWN", "unknown error"};
  }
}

}  // namespace

ETalvecException::ETalvecException(int32_t code, std::string detail)
    : code_(code), detail_(std::move(detail)), message_(BuildMessage()) {}

std::string ETalvecException::BuildMessage() const {
  const auto [name, text] = Describe(code_);
  return std::string("Error: ") + name + ": " + (detail_.empty() ? text : detail_);
}

}  // namespace Talvec::Binding
