#pragma once

#include <utility>
#include <variant>

#include "input/zxiParameterError.h"

// A job value, or the error that says why there is none. Taking the value when there is none
// throws that error, so a forgotten test ends the run instead of feeding the engine rubbish.
template <class T>
class [[nodiscard]] zxiExpected {
 public:
  // No value, for no stated reason.
  zxiExpected() = default;
  zxiExpected(T value) : content_(std::move(value)) {}
  zxiExpected(const zxiParameterError& error) : content_(error) {}

  bool HasValue() const { return std::holds_alternative<T>(content_); }
  // A value was given, but cannot be used.
  bool IsRefused() const {
    return !HasValue() && GetError().GetKind() != zxiParameterError::Kind::Missing;
  }
  explicit operator bool() const { return HasValue(); }

  const T& GetValue() const {
    if (!HasValue()) throw GetError();
    return std::get<T>(content_);
  }
  const T& operator*() const { return GetValue(); }
  const T* operator->() const { return &GetValue(); }
  T GetValueOr(const T& fallback) const { return HasValue() ? GetValue() : fallback; }

  // Only when there is no value.
  const zxiParameterError& GetError() const { return std::get<zxiParameterError>(content_); }

 private:
  std::variant<zxiParameterError, T> content_;
};
