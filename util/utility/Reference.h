#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <utility>

#include "utility/Assert.h"

namespace Vexal {

// The root of the library's counted objects.
class DynamicObject {
 public:
  virtual std::string toString() const { return {}; }
  virtual ~DynamicObject() = default;
};

// An object that counts the `Reference`s to it; they may come and go on any thread.
class ReferenceCountable : public DynamicObject {
 public:
  ~ReferenceCountable() override {
    VEXAL_CHECK(numberOfReferences_ == 0, "numberOfReferences == 0");
  }

  // Both return the new count.
  uint32_t addReference() { return ++numberOfReferences_; }
  uint32_t releaseReference() { return --numberOfReferences_; }
  uint32_t getNumberOfReferences() const { return numberOfReferences_; }

 private:
  std::atomic<uint32_t> numberOfReferences_ = 0;
};

// Shares a heap-allocated `ReferenceCountable`; the last reference deletes it.
template <class T>
class Reference {
 public:
  Reference() = default;
  explicit Reference(T* value) : value_(value) {
    if (value_) value_->addReference();
    VEXAL_CHECK(!value_ || value_->getNumberOfReferences() >= 1,
                "!value || (getNumberOfReferences() >= 1)");
  }
  Reference(const Reference& other) : Reference(other.value_) {}
  Reference(Reference&& other) noexcept : value_(std::exchange(other.value_, nullptr)) {}
  Reference& operator=(Reference other) noexcept {
    std::swap(value_, other.value_);
    return *this;
  }
  ~Reference() { release(); }

  void release() {
    T* value = std::exchange(value_, nullptr);
    if (value && value->releaseReference() == 0) delete value;
  }

  explicit operator bool() const { return value_ != nullptr; }
  T* operator->() const {
    VEXAL_CHECK(value_, "value");
    return value_;
  }

 private:
  T* value_ = nullptr;
};

}  // namespace Vexal
