#pragma once

#include <utility>

#include "utility/Assert.h"

namespace Vexal {

// A value that may be missing. A missing one reads as zero or empty.
template <class T>
class Validified {
 public:
  Validified() = default;
  Validified(T value) : value_(std::move(value)), valid_(true) {}

  bool isValid() const { return valid_; }

  const T& getValue() const {
    VEXAL_CHECK(valid_, "m_valid");
    return value_;
  }

 private:
  T value_{};
  bool valid_ = false;
};

}  // namespace Vexal
