#include "input/zxiParameterError.h"

namespace {

pvString Reason(zxiParameterError::Kind kind) {
  using enum zxiParameterError::Kind;
  switch (kind) {
    case Missing:
      return "Parameter is missing.";
    case WrongType:
      return "Parameter is of the wrong type.";
    case OutOfBounds:
      return "Parameter is out of bounds.";
    default:
      return "";
  }
}

}  // namespace

zxiParameterError::zxiParameterError(const pvString& name, const pvString& explanation)
    : zxiParameterError(name, Kind::Missing, explanation) {}

zxiParameterError::zxiParameterError(const pvString& name, Kind kind, const pvString& explanation)
    : zxaException(explanation), name_(name), kind_(kind) {}

pvString zxiParameterError::GetExplanation() const { return zxaException::GetMessage(); }

pvString zxiParameterError::GetMessage() const {
  pvString text = pvString("Invalid parameter: ") + name_ + "\nReason: " + Reason(kind_);
  if (const pvString explanation = GetExplanation(); !explanation.empty()) {
    text += pvString("\nExplanation: ") + explanation;
  }
  return text;
}
