#include <gmock/gmock.h>
#include <zxUtil/zxAutoPointer.h>
#include <zxUtil/zxCoordinateSystem.h>
#include <zxUtil/zxstring.h>

#include <cmath>

#include "Shapes.h"

namespace {

using cadcam::zxCoordinateSystem;
using cadcam::zxPoint3d;
using misc::zxstring;

TEST(EngineString, ConvertsBetweenEncodings) {
  const std::string utf8 = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80";
  EXPECT_EQ(zxstring(u"a\u00E9\u20AC\U0001F600").ToUTF8(), utf8);
  EXPECT_EQ(zxstring(L"a\u00E9\u20AC\U0001F600").ToUTF8(), utf8);
  EXPECT_EQ(zxstring::FromUTF8(utf8).ToWide(), L"a\u00E9\u20AC\U0001F600");
}

TEST(EngineString, ReplacesWhatDoesNotDecode) {
  for (std::string bad : {"\x80", "\xC3", "\xC0\xAF", "\xE2\x82", "\xED\xA0\x80",
                          "\xF4\x90\x80\x80", "\xFF\x80\x80\x80"}) {
    EXPECT_EQ(zxstring(bad).ToWide(), L"\uFFFD");
    EXPECT_EQ(zxstring(bad + "x").ToWide(), L"\uFFFDx");
  }
  EXPECT_EQ(zxstring(std::u16string{0xD800, u'x', 0xDC00}).ToWide(), L"\uFFFDx\uFFFD");
}

TEST(EngineException, ListsItsCausesFromTheLatest) {
  const misc::zxException error(7, "top", {{1, "earliest"}, {2, "latest"}});
  EXPECT_EQ(error.GetCompleteErrorMessage(), "top\nlatest\nearliest");
}

TEST(AutoPointer, OutlivesItsSourceAndThrowsWhenNull) {
  auto source = misc::MakeAutoPointer<int>(5);
  const misc::zxAutoPointer<const int> copy = source;
  source.Reset();
  EXPECT_EQ(*copy, 5);
  EXPECT_THAT([&] { return *source; }, shapes::IsRefusedWith("null pointer"));
}

TEST(Point, NormalizesAtAnyScaleButNeedsADirection) {
  for (double scale : {1e-200, 1.0, 1e200})
    EXPECT_LT(Distance((zxPoint3d(3, 0, -4) * scale).Normalized(), {0.6, 0, -0.8}), 1e-15);
  for (zxPoint3d bad : {zxPoint3d(), {NAN, 1, 0}, {INFINITY, 0, 0}})
    EXPECT_THROW(bad.Normalize(), misc::zxException);
}

TEST(CoordinateSystem, ShiftsPointsButOnlyTurnsDirections) {
  const zxCoordinateSystem frame({10, 20, 30}, {0, 1, 0}, {0, 0, 1}, {1, 0, 0});
  EXPECT_EQ(frame.RelativeCoordToAbsoluteCoord({1, 2, 3}), zxPoint3d(13, 21, 32));
  EXPECT_EQ(frame.AbsoluteCoordToRelativeCoord({13, 21, 32}), zxPoint3d(1, 2, 3));
  EXPECT_EQ(frame.RelativeDirToAbsoluteDir({1, 2, 3}), zxPoint3d(3, 1, 2));
  EXPECT_EQ(frame.AbsoluteDirToRelativeDir({3, 1, 2}), zxPoint3d(1, 2, 3));
}

TEST(CoordinateSystem, IsValidOnlyWhenRightHandedAndOrthonormal) {
  const zxPoint3d x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
  const zxCoordinateSystem rounded({}, {0.707107, 0.707107, 0}, {-0.707107, 0.707107, 0}, z);
  EXPECT_TRUE(rounded.IsCoordinateSystemValid());
  const zxCoordinateSystem invalid[] = {{{}, x, y, -z},          {{}, x * 2, y, z * 2},
                                        {{}, x, y * 2, z * 2},   {{}, x, {0.6, 0.8, 0}, z * 0.8},
                                        {{}, x, y, {NAN, 0, 1}}, {{INFINITY, 0, 0}, x, y, z}};
  for (const auto& frame : invalid)
    EXPECT_FALSE(frame.IsCoordinateSystemValid()) << &frame - invalid;
}

}  // namespace
