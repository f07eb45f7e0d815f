#pragma once

namespace Vexal {

[[noreturn]] void raiseNullPointer();

// A plain pointer that throws `NullPointerException` rather than dereference null.
template <class T>
class SafePointer {
 public:
  SafePointer(T* object = nullptr) : object_(object) {}

  T* operator->() const {
    if (!object_) raiseNullPointer();
    return object_;
  }
  T& operator*() const { return *operator->(); }

 private:
  T* object_;
};

}  // namespace Vexal
