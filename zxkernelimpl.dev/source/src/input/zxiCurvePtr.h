#pragma once

#include <zxUtil/zxCurve.h>

#include <memory>

// Owns one engine curve, or none. A copy owns a copy of the curve.
class zxiCurvePtr {
 public:
  zxiCurvePtr() = default;
  explicit zxiCurvePtr(const zxCurve& curve) : curve_(std::make_unique<zxCurve>(curve)) {}
  zxiCurvePtr(const zxiCurvePtr& other)
      : curve_(other.IsNull() ? nullptr : std::make_unique<zxCurve>(*other.curve_)) {}
  zxiCurvePtr(zxiCurvePtr&&) noexcept = default;
  zxiCurvePtr& operator=(zxiCurvePtr other) noexcept {
    curve_.swap(other.curve_);
    return *this;
  }

  // Takes the curve over.
  void reset(zxCurve* curve) { curve_.reset(curve); }
  zxCurve* get() const { return curve_.get(); }
  bool IsNull() const { return curve_ == nullptr; }

 private:
  std::unique_ptr<zxCurve> curve_;
};
