#pragma once

#include <cstdint>

// The result of a file or library operation. It remembers whether anybody has read it.
class pvStatus {
 public:
  static constexpr uint32_t kFailure = 0;
  static constexpr uint32_t kSuccess = 1;

  explicit pvStatus(uint32_t code) : code_(code) {}
  static pvStatus from(bool succeeded) { return pvStatus(succeeded ? kSuccess : kFailure); }

  // The duty to check passes to the copy.
  pvStatus(const pvStatus& other) : code_(other.code_), checked_(other.checked_) {
    other.checked_ = true;
  }
  pvStatus& operator=(const pvStatus& other) {
    checked_ = other.checked_;
    code_ = other.code();
    return *this;
  }
  virtual ~pvStatus() = default;

  bool ok() const { return code() != kFailure; }
  uint32_t code() const {
    checked_ = true;
    return code_;
  }
  bool checked() const { return checked_; }

 private:
  uint32_t code_;
  mutable bool checked_ = false;
};
