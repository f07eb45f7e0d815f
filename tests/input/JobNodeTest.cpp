/*
 * A member is read through families of calls that meet the same error and differ in what they do
 * with it: throw it, return it in a Result, replace it by a fallback, or warn the host and return
 * false, nullopt or a fallback. The tests compare these forms first, then go through types, limits
 * and error texts. A node that is no object ends in another exception, even from the lenient
 * forms.
 */
#include <functional>

#include "NodeFixture.h"

namespace {

using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;
using JobNode = NodeFixture;

constexpr auto kUnit = zxiValueRange::Closed(0, 1);

TEST_F(JobNode, FormsDifferOnlyInWhatBecomesOfTheError) {
  struct Case {
    std::string json, error;
  };
  // Names are case-sensitive, null counts as a wrong type and not as missing, and -1e-11 lies
  // beyond the small tolerance of a closed range.
  for (const auto& [json, error] : {Case{R"({"K": 0.5})", MissingText("k")},
                                    {R"({"k": null})", WrongTypeText("k")},
                                    {R"({"k": "0.5"})", WrongTypeText("k")},
                                    {R"({"k": -1e-11})", OutOfBoundsText("k")}}) {
    SCOPED_TRACE(json);
    host.Clear();
    const zxiJobNode node = View(json);
    EXPECT_EQ(FailureOf([&] { node.GetDoubleInRange("k", kUnit); }), error);
    EXPECT_EQ(node.GetDoubleInRangeResult("k", kUnit).GetError().GetMessage().to_utf8(), error);
    // The fallback 7 is itself outside kUnit: it is returned without a range check.
    EXPECT_EQ(node.GetDoubleInRangeOr("k", kUnit, 7), 7);
    EXPECT_THAT(host.calls, IsEmpty());

    double out = 0;
    EXPECT_FALSE(node.TryGetDoubleInRange("k", kUnit, out));
    EXPECT_EQ(node.TryGetDoubleInRange("k", kUnit), std::nullopt);
    EXPECT_EQ(node.TryGetDoubleInRangeOr("k", kUnit, 7), 7);
    // One warning for each of the three Try calls above.
    EXPECT_THAT(host.warnings, ElementsAre(error, error, error));
  }
}

TEST_F(JobNode, GoodValuesArriveSilently) {
  const zxiJobNode node = View(R"({"whole": 1, "cut": -2.7, "off": false, "text": "\u00e9",
      "texts": ["a", ""], "ids": [0, 4294967295, 2.9], "point": [1, 2.5, 3], "none": [],
      "edge": -2147483648})");
  EXPECT_EQ(node.TryGetDouble("whole"), 1.0);
  EXPECT_EQ(node.TryGetDoubleInRangeOr("whole", kUnit, 7), 1.0);
  EXPECT_TRUE(node.HasDoubleValue("cut"));
  EXPECT_FALSE(node.HasDoubleValue("text"));
  // Fractions are cut towards zero, so -2.7 becomes -2, and 2.9 in ids becomes 2.
  EXPECT_EQ(node.TryGetInt("cut"), -2);
  EXPECT_EQ(node.GetIntOr("edge", 0), INT32_MIN);
  // The range applies to the converted integer; -2.7 itself would be below -2.
  EXPECT_EQ(node.TryGetIntInRange("cut", zxiValueRange::AtLeast(-2)), -2);
  EXPECT_FALSE(node.TryGetBoolOr("off", true));
  EXPECT_EQ(node.GetStringOr("text", "other"), L"\u00e9");
  EXPECT_THAT(node.GetStringArray("texts"), ElementsAre("a", ""));
  EXPECT_THAT(node.GetStringArrayOr("none", {"other"}), IsEmpty());
  EXPECT_THAT(node.GetUIntArray("ids"), ElementsAre(0u, 4294967295u, 2u));
  EXPECT_EQ(node.TryGetPoint3d("point"), zxiPoint3d(1, 2.5, 3));
  EXPECT_THAT(host.calls, IsEmpty());
}

TEST_F(JobNode, ExplainsWhyAValueIsRefused) {
  using Reader = std::function<void(const zxiJobNode&)>;
  // Dereferencing a Result that holds an error throws it, which gives FailureOf something to
  // catch.
  const Reader integer = [](auto& node) { *node.GetIntResult("k"); };
  const Reader boolean = [](auto& node) { *node.GetBoolResult("k"); };
  const Reader strings = [](auto& node) { node.GetStringArray("k"); };
  const Reader ids = [](auto& node) { node.GetUIntArray("k"); };
  // Elements are converted before they are counted, so [1, []] fails for its second element and
  // not for having two.
  const Reader point = [](auto& node) { node.GetPoint3d("k"); };
  const Reader objects = [](auto& node) { node.GetObjectArray("k"); };
  const Reader plane = [](auto& node) {
    cadcam::zxCoordinateSystem out;
    node.ReadWorkPlane("k", out);
  };
  const auto wrong = [](const char* why) { return WrongTypeText("k", why); };
  const auto beyond = [](const char* why) { return OutOfBoundsText("k", why); };
  const auto tooHigh = beyond("Positive integer value is too high for destination type");
  const auto tooLow = beyond("Negative integer value does not fit in destination type.");
  const auto not4x4 = wrong("Workplane is not a 4x4 matrix.");
  const auto notAxes = wrong("Matrix does not represent a valid coordinate system");

  struct Case {
    Reader read;
    std::string value, error;
  };
  for (const auto& [read, value, error] : {
           // 2147483648 is one past the largest int32_t and -2147483649 one below the smallest.
           // 18446744073709551615, which is 2^64 - 1, is refused as no int at all, while 1e300
           // counts as too high.
           Case{integer, "true", wrong("Not an int.")},
           {integer, "2147483648", tooHigh},
           {integer, "1e300", tooHigh},
           {integer, "-2147483649", tooLow},
           {integer, "18446744073709551615", wrong("Not an int.")},
           {boolean, "1", wrong("Not a bool.")},
           {strings, R"("a")", wrong("Not an array.")},
           {strings, R"(["a", null])", wrong("Not a string.")},
           {ids, "[1, -1]", beyond("Negative integer does not fit in unsigned type.")},
           {ids, "[4294967296]", tooHigh},
           {point, "[1, 2]", wrong("Point is not 3d.")},
           {point, "[1, 2, 3, 4]", wrong("Point is not 3d.")},
           {point, "[1, []]", wrong("Not a number.")},
           {point, R"({"x": 1, "y": 2, "z": 3})", wrong("Not an array.")},
           {objects, "[{}, []]", wrong("Not an object.")},
           {objects, "{}", wrong("Not an array.")},
           {plane, "[1, 2, 3, 4]", wrong("Not an array.")},
           {plane, "[[1,0,0,0], [0,1,0,0], [0,0,1,0]]", not4x4},
           {plane, "[[1,0,0,0], [0,1,0,0], [0,0,1,0], [0,0,0,1,0]]", not4x4},
           {plane, "[[1,0,0,0], [1,0,0,0], [0,0,1,0], [0,0,0,1]]", notAxes},
       }) {
    EXPECT_EQ(FailureOf([&] { read(Holding(value)); }), error) << value;
  }
}

TEST_F(JobNode, AnOutputKeepsAValueOutOfRangeButNotOneOfTheWrongType) {
  double number = 0.5;
  Holding("true").TryGetDoubleInRange("k", kUnit, number);
  EXPECT_EQ(number, 0.5);
  // A value of the right type is stored although it fails the range, so callers must look at the
  // return value and not at the output alone.
  Holding("3").TryGetDoubleInRange("k", kUnit, number);
  EXPECT_EQ(number, 3);

  int32_t count = 1;
  // 2^32 does not fit an int32_t, so nothing is stored, not even the 0 that its low 32 bits would
  // give.
  Holding("4294967296").TryGetIntInRange("k", kUnit, count);
  EXPECT_EQ(count, 1);
  EXPECT_FALSE(Holding("3").TryGetIntInRange("k", kUnit, count));
  EXPECT_EQ(count, 3);
}

TEST_F(JobNode, AnArrayOutputIsReplacedUpToTheBadElementButAFallbackIsWhole) {
  const zxiJobNode node = Holding("[[1, 2, 3], [4], [5, 6, 7]]");
  const std::vector<zxiPoint3d> before{{9, 9, 9}};
  std::vector<zxiPoint3d> points = before;
  // The old {9, 9, 9} is gone, the first point is in, and reading stops at [4], so [5, 6, 7] never
  // arrives.
  EXPECT_THROW(node.ReadPoint3dArray("k", points), zxiParameterError);
  EXPECT_THAT(points, ElementsAre(zxiPoint3d(1, 2, 3)));
  EXPECT_EQ(node.GetPoint3dArrayOr("k", before), before);
}

TEST_F(JobNode, AFlagIsOnOnlyForTrue) {
  EXPECT_TRUE(Holding("true").GetFlag("k"));
  // A wrong type or null is simply off here, without the error that the bool readers give.
  for (const char* value : {"false", "1", R"("true")", "null"}) {
    EXPECT_FALSE(Holding(value).GetFlag("k")) << value;
  }
  EXPECT_THAT(host.calls, IsEmpty());
}

TEST_F(JobNode, AWorkPlaneMapsPointsAsItsMatrixDoes) {
  cadcam::zxCoordinateSystem plane;
  // The last row of nines is accepted and has no effect. The other rows are multiplied by (x, y,
  // z, 1), so {1, 2, 3} gives x = 1.2 + 2.4 + 5 = 8.6, y = -1.6 + 1.8 + 6 = 6.2 and z = 8.
  ASSERT_TRUE(Holding("[[0, 0.6, 0.8, 5], [0, -0.8, 0.6, 6], [1, 0, 0, 7], [9, 9, 9, 9]]")
                  .TryGetWorkPlane("k", plane));
  const zxiPoint3d mapped = plane.AbsoluteCoordToRelativeCoord({1, 2, 3});
  EXPECT_NEAR(mapped.x, 0.6 * 2 + 0.8 * 3 + 5, 1e-12);
  EXPECT_NEAR(mapped.y, -0.8 * 2 + 0.6 * 3 + 6, 1e-12);
  EXPECT_NEAR(mapped.z, 1 + 7, 1e-12);
}

TEST_F(JobNode, NoFormHidesThatTheNodeIsNotAnObject) {
  // The wrong kind of node is a qdnException and not a parameter error, so fallbacks and warnings
  // do not apply; even the Result form throws at the call.
  const zxiJobNode node = View("[]");
  EXPECT_THROW(node.GetFlag("k"), qdnException);
  EXPECT_THROW(node.TryGetDouble("k"), qdnException);
  EXPECT_THROW(static_cast<void>(node.GetStringResult("k")), qdnException);
}

}  // namespace
