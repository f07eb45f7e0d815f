#include "utility/DateFormatter.h"

#include <gtest/gtest.h>

#include <chrono>

namespace Vexal {
namespace {

using namespace std::chrono;

Time At(sys_days day, microseconds time) {
  return Time((day - sys_days(1601y / January / 1) + time).count());
}

TEST(DateFormatter, WritesEachFormInAmericanEnglish) {
  const Time time = At(2024y / March / 5, 7h + 4min + 9s + 250ms);
  const DefaultDateFormatter formatter;
  EXPECT_EQ(formatter.formatShortDateTime(time), L"3/5/2024 7:04 AM");
  EXPECT_EQ(formatter.formatLongDateTime(time), L"Tuesday, March 5, 2024 7:04:09 AM");
  EXPECT_EQ(formatter.formatIsoDateTime(time), L"2024-03-05 07:04:09");
  EXPECT_EQ(formatter.formatShortDateTime(At(2023y / December / 31, 12h)), L"12/31/2023 12:00 PM");
  EXPECT_EQ(formatter.formatLongTime(At(2024y / February / 29, 59s)), L"12:00:59 AM");
}

TEST(DateFormatter, GivesNoDateForATimeThatTheSystemRefuses) {
  const DefaultDateFormatter formatter;
  EXPECT_EQ(formatter.formatLongDate(Time(-1)), L"");
  EXPECT_EQ(formatter.formatIsoDateTime(Time(-1)), L"0000-00-00 00:00:00");
}

TEST(DateFormatter, FindsALocaleByItsExactCode) {
  for (auto [language, id] :
       {std::pair{L"pt", 1046u}, {L"tw", 1028u}, {L"PT", 1033u}, {L"", 1033u}})
    EXPECT_EQ(getLocaleId(language), id) << language;
}

}  // namespace
}  // namespace Vexal
