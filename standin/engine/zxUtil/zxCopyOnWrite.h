#pragma once

#include <memory>
#include <utility>

namespace misc {

// A value whose copies share one storage until one of them is changed.
template <class T>
class zxCopyOnWrite {
 public:
  zxCopyOnWrite() = default;
  explicit zxCopyOnWrite(T value) : value_(std::make_shared<T>(std::move(value))) {}

  const T& Read() const {
    static const T empty{};
    return value_ ? *value_ : empty;
  }

  T& Write() {
    if (value_.use_count() != 1) value_ = std::make_shared<T>(Read());
    return *value_;
  }

 private:
  std::shared_ptr<T> value_;
};

}  // namespace misc
