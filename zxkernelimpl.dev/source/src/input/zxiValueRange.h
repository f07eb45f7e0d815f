#pragma once

#include <limits>

// An interval that a job value must lie in. Rounding in the host's arithmetic must not decide the
// answer, so an included end is widened and an excluded end narrowed by a small tolerance.
class zxiValueRange {
 public:
  static constexpr zxiValueRange Closed(double lo, double hi) { return {{lo, true}, {hi, true}}; }
  static constexpr zxiValueRange Open(double lo, double hi) { return {{lo, false}, {hi, false}}; }
  static constexpr zxiValueRange ClosedOpen(double lo, double hi) {
    return {{lo, true}, {hi, false}};
  }
  static constexpr zxiValueRange OpenClosed(double lo, double hi) {
    return {{lo, false}, {hi, true}};
  }
  static constexpr zxiValueRange AtLeast(double lo) { return Closed(lo, kLargest); }
  static constexpr zxiValueRange GreaterThan(double lo) { return OpenClosed(lo, kLargest); }
  static constexpr zxiValueRange NonNegative() { return AtLeast(0.0); }
  static constexpr zxiValueRange Positive() { return GreaterThan(0.0); }
  static constexpr zxiValueRange OpenUnit() { return Open(0.0, 1.0); }

  // Never true for a NaN.
  constexpr bool Contains(double x) const {
    const bool aboveLower =
        lower_.included ? x + kTolerance >= lower_.value : x - kTolerance > lower_.value;
    const bool belowUpper =
        upper_.included ? upper_.value + kTolerance >= x : upper_.value - kTolerance > x;
    return aboveLower && belowUpper;
  }

 private:
  struct End {
    double value;
    bool included;
  };

  static constexpr double kTolerance = 1e-12;
  static constexpr double kLargest = std::numeric_limits<double>::max();

  constexpr zxiValueRange(End lower, End upper) : lower_(lower), upper_(upper) {}

  End lower_;
  End upper_;
};
