#include <gmock/gmock.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <ctime>

#include "utility/Encoding.h"
#include "utility/Format.h"
#include "utility/Posix.h"
#include "utility/Time.h"

namespace {

using namespace Vexal;

std::wstring Widened(const std::string& ascii) { return {ascii.begin(), ascii.end()}; }

TEST(Format, ReplacesMarkersOnceAndDropsThoseWithoutAValue) {
  for (const auto& [format, expected] : {std::pair{"a%1b", "aAb"},
                                         {"%3-%1", "C-A"},
                                         {"%2", "%1"},
                                         {"%0|%4|%12", "||"},
                                         {"%%1 %%%1", "%1 %A"},
                                         {"%x 50%", "%x 50%"},
                                         {"%0001", "A"},
                                         {"%1234", "4"},
                                         {"", ""}})
    EXPECT_EQ(Format(format, "A", "%1", "C"), expected) << format;
  EXPECT_EQ(Format(L"<%1%2>", 7), L"<7>");
  EXPECT_EQ(Format("%%%1.", nullptr, 0), "%.");
}

TEST(Format, SpellsEveryKindOfArgument) {
  struct Case {
    FormatArgument argument;
    int kind;
    std::string narrow, wide = narrow;
  };
  for (const Case& c : {Case{{}, 0, "<UNSPECIFIED>"},
                        {reinterpret_cast<void*>(31), 1, "0x000000000000001f"},
                        {false, 3, "false"},
                        {int8_t{-128}, 4, "-128"},
                        {uint8_t{65}, 5, "65"},
                        {int16_t{-32768}, 6, "-32768"},
                        {uint16_t{65535}, 7, "65535"},
                        {-7, 8, "-7"},
                        {4294967295u, 9, "4294967295"},
                        {LLONG_MIN, 12, "-9223372036854775808"},
                        {ULLONG_MAX, 13, "18446744073709551615"},
                        // Whatever the platform calls its 64-bit integers, they are of the 64-bit
                        // kinds, and only a 32-bit long is of kinds 10 and 11.
                        {INT64_MIN, 12, "-9223372036854775808"},
                        {UINT64_MAX, 13, "18446744073709551615"},
                        {-1L, sizeof(long) == 8 ? 12 : 10, "-1"},
                        {1UL, sizeof(long) == 8 ? 13 : 11, "1"},
                        {size_t{5}, sizeof(size_t) == 8 ? 13 : 9, "5"},
                        {1e-7f, 14, "1e-07"},
                        {0.1, 15, "0.10000000000000001", "0.1"},
                        {1 / 3.L, 16, "0.333333"},
                        {static_cast<const char*>(nullptr), 17, "<NULL>"},
                        {static_cast<const wchar_t*>(nullptr), 18, "<NULL>"},
                        {std::string("text"), 19, "text"}}) {
    EXPECT_EQ(c.argument.getKind(), c.kind);
    EXPECT_EQ(c.argument.toString(), c.narrow);
    EXPECT_EQ(c.argument.toWString(), Widened(c.wide));
  }
  for (const FormatArgument& wide : {FormatArgument(L"a\u4E2D"), {std::wstring(L"a\u4E2D")}}) {
    EXPECT_EQ(wide.toString(), "a_");
    EXPECT_EQ(wide.toWString(), L"a\u4E2D");
  }
  EXPECT_EQ(Posix::toString(2.5, 3, true), "2.500");
}

TEST(Format, PrintfGivesNothingRatherThanACutText) {
  EXPECT_EQ(printfWString(L"%4094d", 1).size(), 4094u);
  EXPECT_EQ(printfWString(L"%4095d", 1), L"");
}

TEST(Posix, ParsesOnlyTextsThatAreWhollyANumber) {
  for (const auto& [text, value] : {std::pair{"0", 0u}, {"007", 7u}, {"4294967295", 4294967295u}}) {
    EXPECT_TRUE(Posix::parseUnsigned(text).isValid()) << text;
    EXPECT_EQ(Posix::parseUnsigned(text).getValue(), value);
  }
  for (const char* text : {"", "4294967296", "99999999999", "+1", "-0", " 1", "1 ", "1.0"})
    EXPECT_FALSE(Posix::parseUnsigned(text).isValid()) << text;

  for (const auto& [text, value] :
       {std::pair{"1.5", 1.5}, {" 2", 2}, {"0x10", 16}, {"1e400", HUGE_VAL}})
    EXPECT_EQ(Posix::parseDouble(text).getValue(), value) << text;
  for (const std::string& text :
       {std::string("1\0", 2), {""}, {"2 "}, {"1e-400"}, {"abc"}, {"1,5"}})
    EXPECT_FALSE(Posix::parseDouble(text).isValid()) << text;
}

TEST(Encoding, JoinsSurrogatePairsAndReplacesLoneOnes) {
  using Case = std::pair<std::wstring, std::string>;
  for (const auto& [units, bytes] :
       {Case{{0x7F, 0x80, 0x7FF, 0x800}, "\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80"},
        {{0xD83D, 0xDE00}, "\xF0\x9F\x98\x80"},
        {{0xD83D, 0x21}, "\xEF\xBF\xBD!"},
        {{0xDE00, 0xD83D}, "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {{0xD83D, 0xDBFF, 0xDFFF}, "\xEF\xBF\xBD\xF4\x8F\xBF\xBF"}})
    EXPECT_EQ(toUTF8(units.data(), units.size()), bytes);
}

TEST(Encoding, ReplacesWithoutSearchingWhatItInserted) {
  for (const auto& [from, to, expected] :
       {std::tuple{"a", "aa", "aaaaaab"}, {"aa", "", "ab"}, {"", "x", "aaab"}}) {
    std::string text = "aaab";
    replaceAll(text, from, to);
    EXPECT_EQ(text, expected);
  }
}

TEST(Time, CountsFrom1601InUtc) {
  constexpr int64_t kUnixEpoch = 11'644'473'600;
  const Time march((kUnixEpoch + 1'709'622'249) * 1'000'000 + 250'999);
  EXPECT_EQ(march.toString(), L"5-3-2024 7:04:09");
  EXPECT_EQ(march.getCalendarFields().microseconds, 250'000u);
  EXPECT_EQ(Time(0).toString(), L"1-1-1601 0:00:00");
  for (const int64_t outside : {int64_t{-1}, INT64_MIN, INT64_MAX})
    EXPECT_EQ(Time(outside).toString(), L"0-0-0000 0:00:00");
  EXPECT_NEAR(Time::now().getMicroseconds() / 1e6 - kUnixEpoch, std::time(nullptr), 60);
}

}  // namespace
