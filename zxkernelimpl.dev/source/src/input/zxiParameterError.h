#pragma once

#include <cstdint>

#include "text/pvString.h"
#include "zxaException.h"

// A job value that cannot be used: which one, what kind of problem it has, and the details.
class zxiParameterError : public zxaException {
 public:
  enum class Kind : uint32_t { Missing = 1, WrongType = 2, OutOfBounds = 3, Other = 4 };

  zxiParameterError() = default;
  // A missing value.
  zxiParameterError(const pvString& name, const pvString& explanation);
  zxiParameterError(const pvString& name, Kind kind, const pvString& explanation);

  Kind GetKind() const { return kind_; }
  pvString GetExplanation() const;
  // The text for the user: name, reason and, if there is one, the explanation, a line each.
  pvString GetMessage() const override;

 private:
  pvString name_;
  Kind kind_ = Kind::Other;
};
