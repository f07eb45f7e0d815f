#include <gmock/gmock.h>

#include "job/zxiToolBuilder.h"
#include "support/JobFixture.h"

namespace {

using namespace support;

class Tool : public JobFixture {
 protected:
  ToolBuildContext Context(const JobBuilder& builder) {
    return {&Load(builder), &zxaPlatform::Instance(), &host.Reporter()};
  }

  std::string Failure(const JobBuilder& builder) {
    return FailureOf([&] { CreateToolFromJob(Context(builder), NewEngine()); });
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
