#pragma once

#include "json/qdnException.h"

// A text that is not JSON, or a value that is not what it was asked for.
class rjnException : public qdnException {
 public:
  explicit rjnException(const pvMBString& text) : text_(text) {}

  pvMBString message() const override { return text_; }

 private:
  pvMBString text_;
};
