/*
 * Checks the parameter tree through three views: the list of values that were set, the XML text,
 * and the differences between two XML files. A setter reached through nested groups changes the
 * tree that handed them out, and the list names the value by its dotted path. XmlOf turns a tree
 * into text under a locale with decimal commas; the comparison fixture writes such texts to a
 * temporary folder and compares the files.
 */
#include <gmock/gmock.h>
#include <zxUtil/zxXmlUtils.h>
#include <zxgeolib/zx5axParamsXmlSerializer.h>

#include <limits>
#include <locale>
#include <sstream>

#include "Shapes.h"
#include "support/TempFolder.h"

namespace {

using cadcam::zxPoint3d;
using shapes::IsRefusedWith;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;
using testing::UnorderedElementsAre;

constexpr auto kUnits = measures::zxUnitsFactory::Units::Metric;

enum class Ramp { Helix = 1, Line = 3 };

template <class Given, class Parameter>
constexpr bool kFits = std::is_convertible_v<Given, zxParamArgument<Parameter>>;
static_assert(kFits<Ramp, zxCode> && !kFits<Ramp, double> && !kFits<Ramp, bool>);
static_assert(!kFits<bool, zxCode> && !kFits<double, zxCode>);
// The language by itself would convert each of these silently, such as 2.5 to true.
static_assert(!kFits<int, double> && !kFits<bool, double>);
static_assert(!kFits<int, bool> && !kFits<double, bool>);

TEST(Parameters, ListExactlyWhatWasSet) {
  zx5axParams params;
  EXPECT_THAT(params.ListSetParameters(), IsEmpty());

  // 0 and false count as set: the list depends on the call, not on the value.
  params.SetStockRemain(0.0);
  params.SetStartPosFlag(false);
  params.SetStartPosition(zxPoint3d(1, -2.5, 1e-7));
  // Line breaks are listed as \n and backslashes are doubled, which keeps a typed \n apart from a
  // real break.
  params.SetResearchProjectSettings(misc::zxstring("a = 1\nb = \\n\n"));
  params.GetLinkParams().GetGapsAlongCut().GetLargeMoveHandling().SetAction(Ramp::Line);
  params.GetCollCtrlParams().GetOperations()[2].SetEnabledFlg(true);
  // The index in the path follows the order of adding, so type 1 is listed under 0 and type 0
  // under 1.
  params.AddFixtureStockRemainParams({1, kUnits});
  params.AddFixtureStockRemainParams({0, kUnits});
  zxAxisDefinition axis(kUnits);
  // The direction is longer than 1 and must be listed as given, not normalised.
  axis.SetBasePointAndDirection({1, 2, 3}, {0, 0, 1.1});
  params.GetToolAxisControlParams().SetCur4AxisDef(axis);
  params.GetCalcMethodsParams().GetTriangleMeshBasedTpCalcParams().SetRampFallBackSequence(
      std::vector{Ramp::Line, Ramp::Helix});

  EXPECT_THAT(
      params.ListSetParameters(),
      UnorderedElementsAre(
          Pair("StockRemain", "0"), Pair("StartPosFlag", "false"),
          Pair("StartPosition", "(1, -2.5, 1e-07)"),
          Pair("ResearchProjectSettings", R"(a = 1\nb = \\n\n)"),
          Pair("LinkParams.GapsAlongCut.LargeMoveHandling.Action", "3"),
          Pair("CollCtrlParams.Operations.2.EnabledFlg", "true"),
          Pair("FixtureStockRemainParams.0.StockType", "1"),
          Pair("FixtureStockRemainParams.1.StockType", "0"),
          Pair("ToolAxisControlParams.Cur4AxisDef", "(1, 2, 3) along (0, 0, 1.1)"),
          Pair("CalcMethodsParams.TriangleMeshBasedTpCalcParams.RampFallBackSequence", "[3, 1]")));
}

TEST(Parameters, ACopyHasGroupsOfItsOwn) {
  zx5axParams original;
  original.GetLinkParams().GetFirstEntry().SetType(1);
  zx5axParams copy = original;
  // A copy that shared its groups would now list 2.
  original.GetLinkParams().GetFirstEntry().SetType(2);
  EXPECT_THAT(copy.ListSetParameters(), ElementsAre(Pair("LinkParams.FirstEntry.Type", "1")));
}

TEST(Parameters, RefuseNumbersThatAreNotFiniteAndKeepTheirValue) {
  using Limits = std::numeric_limits<double>;
  zx5axParams params;
  params.SetFeedRate(5.0);
  for (const double bad : {Limits::infinity(), Limits::quiet_NaN()}) {
    EXPECT_THAT([&] { params.SetFeedRate(bad); }, IsRefusedWith("FeedRate must be finite"));
    EXPECT_THAT([&] { params.SetStartPosition(zxPoint3d(0, bad, 0)); },
                IsRefusedWith("StartPosition must be finite"));
  }
  // The refused calls leave the old feed rate, and the start position still counts as unset.
  EXPECT_THAT(params.ListSetParameters(), ElementsAre(Pair("FeedRate", "5")));
}

// Writes 0.01 as 0,01 and 12345 as 12,345, as the inherited separator for groups is a comma too.
// Numbers formatted by the stream itself would therefore fail the tests.
struct DecimalComma : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  std::string do_grouping() const override { return "\3"; }
};

std::string XmlOf(const zx5axParams& params) {
  std::ostringstream xml;
  // The locale takes ownership of the facet and deletes it.
  xml.imbue(std::locale(std::locale::classic(), new DecimalComma));
  zx5axParamsXmlSerializer::Serialize(params, xml);
  return xml.str();
}

TEST(ParameterXml, WritesNumbersInTheirShortestExactFormInAnyLocale) {
  // 0.1 + 0.2 needs all 17 digits, since a shorter text would read back as a different double.
  for (const auto& [value, text] : {std::pair(0.01, "0.01"),
                                    {12345.0, "12345"},
                                    {0.1 + 0.2, "0.30000000000000004"},
                                    {-2.2250738585072014e-308, "-2.2250738585072014e-308"}}) {
    zx5axParams params;
    params.SetCutTolerance(value);
    EXPECT_THAT(XmlOf(params), HasSubstr(R"(<Parameter Name="CutTolerance" Type="double">)" +
                                         std::string(text) + "</Parameter>"));
  }
}

TEST(ParameterXml, HoldsUnsetParametersEmptyInTheirGroups) {
  // The text starts and ends with a line break, so whole lines must match, indentation included.
  EXPECT_THAT(XmlOf({}), HasSubstr(R"(
  <Group Name="AdditiveParams">
    <Group Name="FDMParams">
      <Parameter Name="ShieldFlg" Type="boolean"></Parameter>
    </Group>
  </Group>
)"));
}

class XmlComparison : public testing::Test {
 protected:
  // Each difference as "path from the parameter up: first -> second".
  std::vector<std::string> Compare(const std::string& first, const std::string& second) {
    std::vector<std::string> lines;
    for (const auto& difference : misc::xmlUtils::CompareXMLFiles(folder.Write("fürst.xml", first),
                                                                  folder.Write("二.xml", second))) {
      std::ostringstream line;
      for (const auto& element : difference.path) line << element.name << "/";
      line << ": " << difference.firstValue << " -> " << difference.secondValue;
      lines.push_back(line.str());
    }
    return lines;
  }

  support::TempFolder folder;
};

TEST_F(XmlComparison, FindsWhatChangedAppearedAndVanished) {
  zx5axParams before;
  before.SetFeedRate(100.0);
  before.SetCutTolerance(0.01);
  zx5axParams after = before;
  EXPECT_THAT(Compare(XmlOf(before), XmlOf(after)), IsEmpty());

  // The copy was made before this line, so only the first file holds the fixture entry and it
  // counts as vanished.
  before.AddFixtureStockRemainParams({1, kUnits});
  after.SetCutTolerance(0.02);
  // Markup inside a value must come back as typed, without ending the element or being decoded
  // once too often.
  after.SetResearchProjectSettings(misc::zxstring("</Parameter> &amp; é\n"));
  after.AddAdditionalStockRemainParams({0, kUnits});
  after.GetLinkParams().GetLastExit().SetType(1);
  EXPECT_THAT(Compare(XmlOf(before), XmlOf(after)),
              ElementsAre("CutTolerance/: 0.01 -> 0.02",
                          "ResearchProjectSettings/:  -> </Parameter> &amp; é\\n",
                          "StockType/0/AdditionalStockRemainParams/:  -> 0",
                          "Type/LastExit/LinkParams/:  -> 1",
                          "StockType/0/FixtureStockRemainParams/: 1 -> "));
}

TEST_F(XmlComparison, RefusesAFileThatIsMissingOrDamaged) {
  const std::string sound = XmlOf({});
  for (const std::string& damaged : {std::string(), std::string("text"), std::string(" \n"),
                                     std::string("<a></b>"), sound.substr(0, sound.size() / 2)}) {
    // Only the second file is damaged, and the message must name that one.
    EXPECT_THAT([&] { Compare(sound, damaged); }, IsRefusedWith("二.xml")) << damaged;
  }
  // Two missing files must not pass for equal ones.
  EXPECT_THAT(
      [&] { misc::xmlUtils::CompareXMLFiles(folder.Path("no.xml"), folder.Path("no.xml")); },
      IsRefusedWith("no.xml"));
}

}  // namespace
