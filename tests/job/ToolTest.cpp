#include <gmock/gmock.h>

#include <cmath>

#include "job/zxiToolBuilder.h"
#include "support/JobFixture.h"

namespace {

using namespace support;
using Dimensions = cadcam::zxTool::Dimensions;

class Tool : public JobFixture {
 protected:
  ToolBuildContext Context(const JobBuilder& builder) {
    return {&Load(builder), &zxaPlatform::Instance(), &host.Reporter()};
  }

  std::string Failure(const JobBuilder& builder) {
    return FailureOf([&] { CreateToolFromJob(Context(builder), NewEngine()); });
  }

  const cadcam::zxTool& Build(const JobBuilder& builder) {
    CreateToolFromJob(Context(builder), NewEngine());
    return *Engine().GetToolInfo();
  }
};

TEST_F(Tool, IsKnownByItsWordOrElseByItsDimensions) {
  using enum ToolKind;
  for (const auto& [members, kind] :
       {std::pair{R"("cornerRadius": 0)", EndMill},
        {R"("cornerRadius": 5.0000000000001)", SphereMill},
        {R"("cornerRadius": 4.999999999)", BullMill},
        {R"("taperAngle": 3, "cornerRadius": 0)", TaperMill},
        {R"("toolType": 5)", SphereMill},
        {R"("toolType": "lollipop", "taperAngle": null)", Lollipop},
        {R"("toolType": "chamfer")", Chamfer},
        {R"("toolType": "circle segment barrel")", CircleSegmentBarrel},
        {R"("toolType": "circle segment lens")", CircleSegmentLens},
        {R"("toolType": "circle segment oval")", CircleSegmentOval},
        {R"("toolType": "circle segment taper")", CircleSegmentTaper},
        {R"("toolType": "Lollipop")", Unknown}}) {
    EXPECT_EQ(DetectToolKind(Context(JobBuilder().Merge(members))), kind) << members;
  }
}

TEST_F(Tool, ReachesTheEngineWithEachDimensionInItsPlace) {
  // No two values are alike, so that none can pass for another.
  const JobBuilder all = JobBuilder().Merge(R"(
      "cutterDiameter": 10, "cornerRadius": 1, "taperAngle": 0, "tipDiameter": 4, "upperRadius": 2,
      "profileRadius": 80, "lowerRadius": 3, "axialDistance": 11, "shaftDiameter": 6)");
  struct Case {
    std::string members, kind;
    Dimensions cutter;
  };
  for (auto [members, kind, expected] : {
           Case{R"("cornerRadius": 0)", "EndMill", {}},
           {R"("cornerRadius": 5)", "SphereMill", {}},
           {"{}", "BullMill", {{"CornerRadius", 1}}},
           {R"("taperAngle": 15, "cornerRadius": 0)",
            "TaperMill",
            {{"CornerRadius", 0}, {"TaperAngle", 15}, {"CornerRadiusType", 0}}},
           {R"("toolType": "lollipop")", "LolMill", {{"NeckDiameter", 6}}},
           {R"("toolType": "chamfer", "taperAngle": 45, "cornerRadius": 0.5)",
            "ChamferMill",
            {{"TipDiameter", 4},
             {"CornerRadius", 0.5},
             {"TaperAngle", 45},
             {"CornerRadiusType", 1}}},
           {R"("toolType": "circle segment barrel")",
            "BarrelBarrSecMill",
            {{"NeckDiameter", 6},
             {"UpperRadius", 2},
             {"ProfileRadius", 80},
             {"LowerRadius", 3},
             {"AxialDistance", 11}}},
           {R"("toolType": "circle segment lens")",
            "BarrelLensMill",
            {{"CornerRadius", 1}, {"LowerRadius", 3}}},
           {R"("toolType": "circle segment oval")",
            "BarrelTangentMill",
            {{"ProfileRadius", 80}, {"LowerRadius", 3}}},
           {R"("toolType": "circle segment taper", "taperAngle": 15)",
            "BarrelTaperMill",
            {{"TaperAngle", 15},
             {"LowerRadius", 3},
             {"ProfileRadius", 80},
             {"UpperRadius", 2},
             {"TipDiameter", 4}}},
       }) {
    JobBuilder job = JobBuilder(all).Merge(members);
    expected.insert({{"Diameter", 10}, {"FluteLength", 20}, {"ShoulderLength", 30}});
    const cadcam::zxTool& tool = Build(job);
    EXPECT_EQ(tool.GetKind(), kind);
    EXPECT_EQ(tool.GetDimensions(), expected) << kind;

    if (expected.contains("NeckDiameter")) expected["NeckDiameter"] = 7;
    if (kind != "BarrelBarrSecMill" && kind != "BarrelTangentMill")
      expected.insert({{"ShoulderDiameter", 7}, {"ShoulderStart", 20}});
    EXPECT_EQ(Build(job.Set("shoulderDiameter", 7)).GetDimensions(), expected) << kind;
  }
}

TEST_F(Tool, HasSomeDimensionsWorkedOutFromOthers) {
  const std::string chamfer = R"("toolType": "chamfer", "tipDiameter": 2, "taperAngle": 30, )";
  const std::string lollipop = R"("toolType": "lollipop", "shoulderLength": 3, "fluteLength": 8, )";
  // At 30 degrees a corner fills a tip of radius R when its own radius is R times the root of 3.
  for (const auto& [members, expected] : std::vector<std::pair<std::string, Dimensions>>{
           {R"("taperAngle": 30, "cornerRadius": 8.66)", {{"CornerRadiusType", 1}}},
           {R"("taperAngle": 30, "cornerRadius": 8.67)", {{"CornerRadiusType", 2}}},
           {R"("taperAngle": 30, "cornerRadius": 3)", {{"Diameter", 16 - 2 * std::sqrt(3.0)}}},
           {chamfer + R"("cornerRadius": 1.73)", {{"CornerRadiusType", 1}}},
           {chamfer + R"("cornerRadius": 1.74)", {{"CornerRadiusType", 2}}},
           {chamfer + R"("cornerRadius": null)", {{"CornerRadiusType", 0}, {"CornerRadius", 0}}},
           {lollipop + R"("shaftDiameter": 6)", {{"ShoulderLength", 9}, {"FluteLength", 9}}},
           {lollipop + R"("shoulderDiameter": 6)", {{"FluteLength", 9}, {"ShoulderStart", 8}}},
           {lollipop + R"("shoulderDiameter": 12)",
            {{"NeckDiameter", 10},
             {"ShoulderLength", 5},
             {"FluteLength", 8},
             {"ShoulderDiameter", 12}}},
       }) {
    const Dimensions actual = Build(JobBuilder().Merge(members)).GetDimensions();
    for (const auto& [name, value] : expected)
      EXPECT_NEAR(actual.at(name), value, 1e-12) << name << " of " << members;
  }
}

TEST_F(Tool, HasAShaftThatEndsAtItsBodyLengthAndAHolderAsGiven) {
  using Profile = std::vector<cadcam::zxPoint2d>;
  const std::string lollipop = R"("toolType": "lollipop", "shoulderLength": 3, "shaftDiameter": 6)";
  const auto cylinder = [](double diameter, double length) {
    return cadcam::zxToolHelper<double>::CreateArborAsCylinder(
               diameter, length, measures::zxUnitsFactory::Units::Metric)
        .profile;
  };
  for (const auto& [members, profile] : std::vector<std::pair<std::string, Profile>>{
           {R"("shaft": [[0, 4], [20, 4], [40, 8], [50, 9]])", {{4, 0}, {4, 20}, {6, 30}}},
           {R"("shaft": [[0, 4], [10, 5]])", {{4, 0}, {5, 10}, {5, 30}}},
           {R"("shaft": [[0, 4], [30, 5]])", {{4, 0}, {5, 30}}},
           {R"("shaft": [[60, 8]])", {{4, 30}}},
           {R"("shaft": [])", cylinder(10, 30)},
           {R"("bodyLength": 25)", cylinder(10, 0)},
           {lollipop, cylinder(6, 51)},
           {lollipop + R"(, "shaft": [[0, 4]])", {{4, 0}, {4, 51}}},
       }) {
    EXPECT_EQ(Build(JobBuilder().Merge(members)).GetArbor().profile, profile) << members;
  }
  EXPECT_EQ(Build(JobBuilder().Merge(R"("holder": [[0, 20], [99, 25]])")).GetHolder().profile,
            (Profile{{20, 0}, {25, 99}}));
}

TEST_F(Tool, ThatCannotBeBuiltIsReportedAndEndsTheRun) {
  const std::string flatTaper = "tan(90 - taperAngle) must be > 0.";
  const std::string notAPair = "Expected point node to be an array with two values";
  struct Case {
    JobBuilder job;
    std::string error;
  };
  for (const auto& [job, error] : {
           Case{JobBuilder().Remove("taperAngle"), "Unknown tool type."},
           {JobBuilder().Set("taperAngle", 90), flatTaper},
           {JobBuilder().Set("taperAngle", -3), flatTaper},
           {JobBuilder().Set("shaft", Json("{}")), "Expected points node to be an array"},
           {JobBuilder().Set("shaft", Json("[[1, 2, 3]]")), notAPair},
           {JobBuilder().Set("holder", Json(R"([{"a": 1, "b": 2}])")), notAPair},
       }) {
    EXPECT_EQ(Failure(job), error) << job.Text();
    EXPECT_THAT(host.errors, testing::ElementsAre(HostError{1, error}));
  }
}

TEST_F(Tool, NeedsAShaftDiameterOnlyForACylinderOrANeck) {
  const auto bare = [] { return JobBuilder().Remove("shaftDiameter"); };
  const auto profile = Json("[[0, 4], [10, 5]]");
  EXPECT_EQ(Failure(bare().Set("shaft", profile)), "");
  for (const JobBuilder& job :
       {bare(), bare().Set("shaft", Json("[]")),
        bare().Set("shaft", profile).Merge(R"("toolType": "lollipop", "shoulderDiameter": 4)"),
        bare().Set("shaft", profile).Merge(R"("toolType": "chamfer", "tipDiameter": 1)")}) {
    EXPECT_EQ(Failure(job), MissingText("shaftDiameter")) << job.Text();
  }
}

}  // namespace
