#pragma once

#include "text/pvMBString.h"

// The base of all JSON failures. It is neither a `std::exception` nor a `zxaException`.
class qdnException {
 public:
  virtual pvMBString message() const = 0;
  virtual ~qdnException() = default;
};

class qdnFileWriteException : public qdnException {
 public:
  pvMBString message() const override { return pvMBString::from_literal("Error writing file"); }
};

class qdnNotImplementedException : public qdnException {
 public:
  pvMBString message() const override {
    return pvMBString::from_literal("Function not implemented.");
  }
};
