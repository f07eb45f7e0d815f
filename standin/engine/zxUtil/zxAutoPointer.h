#pragma once

#include <zxUtil/zxException.h>

#include <concepts>
#include <memory>
#include <utility>

namespace misc {

// A reference-counted owning pointer. Using a null one throws a zxException.
template <class T>
class zxAutoPointer {
 public:
  zxAutoPointer() = default;
  explicit zxAutoPointer(T* owned) : object_(owned) {}
  explicit zxAutoPointer(std::shared_ptr<T> object) : object_(std::move(object)) {}
  template <class Other>
  requires std::convertible_to<Other*, T*> zxAutoPointer(zxAutoPointer<Other> other)
      : object_(std::move(other.object_)) {}

  bool IsNull() const { return object_ == nullptr; }
  explicit operator bool() const { return !IsNull(); }
  T* Get() const { return object_.get(); }
  void Reset() { object_.reset(); }

  T& operator*() const {
    if (IsNull()) detail::ThrowNullPointerException();
    return *object_;
  }
  T* operator->() const { return &**this; }

 private:
  template <class>
  friend class zxAutoPointer;

  std::shared_ptr<T> object_;
};

template <class T, class... Arguments>
zxAutoPointer<T> MakeAutoPointer(Arguments&&... arguments) {
  return zxAutoPointer<T>(std::make_shared<T>(std::forward<Arguments>(arguments)...));
}

}  // namespace misc
