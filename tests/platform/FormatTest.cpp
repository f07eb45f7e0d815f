#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>

#include "text/pvFormat.h"

namespace {

template <typename T>
struct Case {
  const char* pattern;
  T value;
  const char* expected;
};

template <typename T>
void ExpectAll(std::initializer_list<Case<T>> cases) {
  for (const auto& [pattern, value, expected] : cases)
    EXPECT_EQ(pvFormat::text(pattern, value), expected) << pattern << " of " << value;
}

TEST(Format, LaysOutIntegers) {
  ExpectAll<int32_t>({{"%d items", 3, "3 items"},
                      {"%5d|", -42, "  -42|"},
                      {"%04d", -42, "-042"},
                      {"%02d", -42, "-42"},
                      {"%0d", 7, "7"},
                      {"%6.3d", -7, "  -007"},
                      {"%d", INT32_MIN, "-2147483648"},
                      {"%u", 0, "0"},
                      {"%u", -1, "4294967295"},
                      {"%x", 255, "ff"},
                      {"%06X", 255, "0000FF"}});
}

TEST(Format, CutsAndFillsTextsByCodePoints) {
  ExpectAll<pvString>({{"%s", "100%d", "100%d"},
                       {"%.2s", "äöü", "äö"},
                       {"%.s", "abc", "abc"},
                       {"%5s", "äöü", "  äöü"},
                       {"%04s", "ab", "00ab"},
                       {"<%s>", pvString(), "<>"}});
}

TEST(Format, RoundsDoublesHalfUp) {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  ExpectAll<double>({{"%f", 3.14159, "3.141590"},
                     {"%.1f", 0.25, "0.3"},
                     {"%.0f", 2.5, "3"},
                     {"%.0f", 0.2, "0"},
                     {"%f", 9.9999999, "10.000000"},
                     {"%f", -0.0, "0.000000"},
                     {"%8.3f", -1.5, "  -1.500"},
                     {"%08.3f", -1.5, "-001.500"},
                     {"%e", 123.4567, "1.234567e+02"},
                     {"%e", 0, "0.000000e+00"},
                     {"%.2E", 0.000123, "1.23E-04"},
                     {"%.2e", 9.999, "1.00e+01"},
                     {"%.0e", 1e100, "1e+100"},
                     {"%g", 0, "0"},
                     {"%g", 1.5, "1.5"},
                     {"%g", 100000, "100000"},
                     {"%g", 999999.5, "1e+06"},
                     {"%g", 0.00123, "0.00123"},
                     {"%g", 0.0001, "0.0001"},
                     {"%g", 0.00001, "1e-05"},
                     {"%.0g", 25, "3e+01"},
                     {"%G", 1.5e-10, "1.5E-10"},
                     {"%f", kInfinity, "inf"},
                     {"%06G", -kInfinity, "  -inf"},
                     {"%e", std::nan(""), "nan"}});
}

TEST(Format, DoublesReadBackOverTheirWholeRange) {
  const auto readBack = [](const char* pattern, double value) {
    return std::strtod(pvFormat::text(pattern, value).utf8(), nullptr) / value;
  };
  for (double value = 1.7e308; value > 1e-318; value /= 7.3) {
    for (const char* pattern : {"%.12e", "%.17g", "%.340f"})
      EXPECT_NEAR(readBack(pattern, value), 1, 1e-11) << pattern << " of " << value;
  }
}

TEST(Format, TakesArgumentsInOrderOrByPosition) {
  const pvString name = "x";
  pvString out = "old";
  pvFormat::format(out, "%s: %d%% of %g", &name, 7, 1.5);
  EXPECT_EQ(out, "x: 7% of 1.5");
  EXPECT_EQ(pvFormat::text("%2$s is %1$03d", 7, &name), "x is 007");
}

TEST(Format, MarksAFaultyConversionAndGoesOn) {
  ExpectAll<int32_t>({{"%ld %d", 5, "Error formatting string 5"},
                      {"%i items", 5, "Error formatting stringms"},
                      {"%-5d", 5, "Error formatting string"},
                      {"%d%", 5, "5Error formatting string"},
                      {"%99999999999.", 5, "Error formatting string"},
                      {"%d %d", 5, "5 Error formatting string"},
                      {"%2$d", 5, "Error formatting string"},
                      {"%s", 5, "Error formatting string"}});
}

}  // namespace
