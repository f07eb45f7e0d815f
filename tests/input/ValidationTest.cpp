/*
 * Value ranges, the parameter error and the expected value are tested on their own, without a job.
 * An expected holds either a value or the error that explains its absence, and throws that error
 * when the value is asked for.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "input/zxiExpected.h"
#include "input/zxiValueRange.h"
#include "support/Failures.h"

namespace {

TEST(ValueRange, WidensIncludedEndsAndNarrowsExcludedOnes) {
  using Range = zxiValueRange;
  // The largest finite double passes where infinity fails, so a range without an upper bound still
  // takes finite values only.
  constexpr double kLargest = std::numeric_limits<double>::max();
  struct Case {
    const char* name;
    Range range;
    std::vector<double> inside, outside;
  };
  for (const auto& [name, range, inside, outside] : {
           // The tolerance lies between 5e-13 and 2e-12. A closed end moves outwards by it and an
           // open end inwards, so 1 - 5e-13 is in [1,2] while 1 + 5e-13 is not in (1,2).
           Case{"[1,2]", Range::Closed(1, 2), {1 - 5e-13, 2 + 5e-13}, {1 - 2e-12, 2 + 2e-12}},
           {"(1,2)", Range::Open(1, 2), {1 + 2e-12, 2 - 2e-12}, {1 + 5e-13, 2 - 5e-13}},
           {"[1,2)", Range::ClosedOpen(1, 2), {1, 1.999}, {0.999, 2}},
           {"(1,2]", Range::OpenClosed(1, 2), {1.001, 2}, {1, 2.001}},
           {">=3", Range::AtLeast(3), {3, kLargest}, {2.999, INFINITY}},
           {">3", Range::GreaterThan(3), {3.001, kLargest}, {3, INFINITY}},
           {">=0", Range::NonNegative(), {-1e-13, 0}, {-2e-12}},
           {">0", Range::Positive(), {2e-12}, {0, 1e-13}},
           {"(0,1)", Range::OpenUnit(), {0.001, 0.999}, {0, 1}},
       }) {
    for (double x : inside) EXPECT_TRUE(range.Contains(x)) << x << " in " << name;
    for (double x : outside) EXPECT_FALSE(range.Contains(x)) << x << " in " << name;
    EXPECT_FALSE(range.Contains(NAN)) << name;
  }
}

TEST(ParameterError, ShowsOnlyTheLinesItHasEvenWhenCaughtAsItsBase) {
  // Takes the base class, so the full text has to come through a reference to zxaException.
  const auto text = [](const zxaException& error) { return error.GetMessage(); };
  EXPECT_EQ(text(zxiParameterError()), "Invalid parameter: \nReason: ");
  EXPECT_EQ(text(zxiParameterError("a", "")),
            "Invalid parameter: a\nReason: Parameter is missing.");
  const zxiParameterError explained("a", zxiParameterError::Kind::OutOfBounds, "Why.");
  EXPECT_EQ(text(explained),
            "Invalid parameter: a\nReason: Parameter is out of bounds.\nExplanation: Why.");
  EXPECT_EQ(explained.GetExplanation(), "Why.");
}

TEST(Expected, ThrowsItsErrorWhenAskedForAValueItLacks) {
  const zxiExpected<double> lacking = zxiParameterError("a", "");
  EXPECT_EQ(support::FailureOf([&] { return *lacking; }), support::MissingText("a"));
  EXPECT_EQ(lacking.GetValueOr(3), 3);
  // HasValue asks whether a value is there, not what it is: false counts as one.
  EXPECT_FALSE(zxiExpected<double>().HasValue());
  EXPECT_TRUE(zxiExpected<bool>(false).HasValue());
}

}  // namespace
