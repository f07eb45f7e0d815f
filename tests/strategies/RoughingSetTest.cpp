/*
 * Checks the roughing settings of the three-plus-two example and the stock settings of the
 * multi-axis-clearing one. Most rows change a few members and let the fixture run the whole job,
 * and one test calls the linking step directly. Many limits depend on another member, such as the
 * stepover, the stepdown or the lower feed, so changing an example's value can move the bounds
 * that several rows rely on.
 */
#include <gmock/gmock.h>

#include "StrategyFixture.h"
#include "strategies/parsets/zxiParSetLinking.h"
#include "support/Examples.h"

namespace {

using namespace support;
using RoughingSet = StrategyFixture;

// A later member replaces an earlier one of the same name.
const std::string kAdaptive = R"("roughingType": "adaptive", "optimalLoad": 2, "maximumLoad": 3,
    "liftHeight": 0.25, "stayDownDistance": 15, "safeDistance": 1.5, "maximumLinkRadius": 4,
    "verticalArcLeads": true, "breakThroughOverlapThreshold": 0.75, "thinWallRollover": false,
    "overMachine": false, "removeStockPillars": true)";

TEST_F(RoughingSet, ConfiguresAdaptiveRoughing) {
  // The stay down distance becomes a multiple of the cutter's diameter, 15 / 10 = 1.5. A maximum
  // load of 0 also drops the optimal load, although 2 is valid by itself. Missing link members are
  // warned about, whereas a safe distance of 0 or a link radius of -1 leaves its flag unset in
  // silence. A refused overlap falls back to 0.5, or to 1 with the cutter of 50. The load for the
  // other way is a share of the optimal load, 1.5 / 2 = 75 percent, and 2.5 is refused for
  // exceeding 2, which leaves 100.
  Check("three-plus-two",
        {{.change = kAdaptive + R"(, "transitionType": 0)",
          .settings = R"(TriangleMeshBasedTpCalcParams.RoughType: 2; IsStepoverDependentFlg: false;
              DesiredStepover: 2; MaxStepoverDistance: 3; ClimbStepoverAsMaxStepoverPercentage: -;
              AdaptiveRoughingLinkClearanceHeight: 0.25; AdaptiveRoughingLinkLengthThresholdFactor: 1.5;
              AdaptiveRoughingLinksSafeDistanceFlg: true; AdaptiveRoughingLinksSafeDistance: 1.5;
              AdaptiveRoughingMaximalLinkRadiusFlg: true; AdaptiveRoughingMaximalLinkRadius: 4;
              AdaptiveRoughingArcLeadsFlg: true; MinCurvatureRadiusForAdaptiveRough: 1;
              AdaptiveRoughingOverlapThreshold: 0.75; ThinWallRolloverFlg: false;
              AdaptiveRoughingOverMachineFlg: false;
              TriangleMeshBasedTpCalcParams.MachiningAreaRoughingParams.RemoveStockPillarsFlg: true;
              AllowToolOutsideStockFlg: -; RampFallBackSequence: -; RemoveCornerPegsFlg: -;
              GapsAlongCut.SmallMoveHandling.Entry.EnabledFlg: false;
              GapsAlongCut.LargeMoveHandling.Entry.EnabledFlg: true;
              GapsAlongCut.SmallMoveHandling.Action: 0; LinkBetweenSlices.SmallMoveHandling.Action: 2)"},
         {.change = R"("roughingType": "adaptive", "optimalLoad": 2, "maximumLoad": 0,
              "breakThroughOverlapThreshold": 2.5, "minimumCuttingRadius": -1)",
          .settings = R"(DesiredStepover: -; MaxStepoverDistance: -;
              AdaptiveRoughingLinkLengthThresholdFactor: -; AdaptiveRoughingArcLeadsFlg: -;
              MinCurvatureRadiusForAdaptiveRough: 1; AdaptiveRoughingOverlapThreshold: 0.5;
              ThinWallRolloverFlg: true; AdaptiveRoughingOverMachineFlg: true;
              TriangleMeshBasedTpCalcParams.MachiningAreaRoughingParams.RemoveStockPillarsFlg: false)",
          .warnings = {MissingText("liftHeight"), MissingText("stayDownDistance"),
                       MissingText("safeDistance"), MissingText("maximumLinkRadius"),
                       MissingText("verticalArcLeads"), OutOfBoundsText("maximumLoad"),
                       OutOfBoundsText("breakThroughOverlapThreshold"),
                       MissingText("thinWallRollover"), MissingText("overMachine"),
                       MissingText("removeStockPillars")}},
         {.change = kAdaptive +
                    R"(, "safeDistance": 0, "maximumLinkRadius": -1, "minimumCuttingRadius": 3)",
          .settings =
              "AdaptiveRoughingLinksSafeDistanceFlg: -; AdaptiveRoughingMaximalLinkRadiusFlg: -; "
              "MinCurvatureRadiusForAdaptiveRough: 3"},
         {.change = kAdaptive + R"(, "breakThroughOverlapThreshold": -1, "cutterDiameter": 50)",
          .settings = "AdaptiveRoughingOverlapThreshold: 1",
          .warnings = {OutOfBoundsText("breakThroughOverlapThreshold")}},
         {.change = kAdaptive + R"(, "linkDirection": 2, "optimalLoadOtherWay": 1.5)",
          .settings = "ClimbStepoverAsMaxStepoverPercentage: 100; MachDirForOneWay: 2; "
                      "ConventionalStepoverAsMaxStepoverPercentage: 75; CurMachType: 1"},
         {.change = kAdaptive + R"(, "linkDirection": 2, "optimalLoadOtherWay": 2.5)",
          .settings = "ConventionalStepoverAsMaxStepoverPercentage: 100",
          .warnings = {OutOfBoundsText("optimalLoadOtherWay")}}});
}

TEST_F(RoughingSet, DoesNotDivideTheStayDownDistanceByADiameterOfZero) {
  // The job must be loaded before its strategy is taken. The linking step then runs alone on a new
  // engine. Without a usable diameter the factor stays unset, but the step carries on, as the arc
  // leads set after it show.
  Load(Example("three-plus-two", folder).Merge(kAdaptive).Set("cutterDiameter", 0));
  zxiParSetLinking(Job().GetStrategy()).SetAdaptiveRoughingLinks(NewEngine());
  ExpectSettings("AdaptiveRoughingLinkLengthThresholdFactor: -; AdaptiveRoughingArcLeadsFlg: true");
}

TEST_F(RoughingSet, LimitsTheFeed) {
  // The upper feed is used for adaptive roughing and ignored in the first row, without a warning.
  // It may not lie below the lower feed, so 10 is refused against 20 and the 20 is kept. Both are
  // percentages: 101 is refused, yet the flag stays on.
  Check("three-plus-two",
        {{.change = R"("minimumFeedrate": 20, "maximumFeedrate": 80)",
          .settings = "AdaptiveFeedRateFlg: true; MinFeedRateAsFeedRatePercentage: 20; "
                      "MaxFeedRateAsFeedRatePercentage: -"},
         {.change = kAdaptive + R"(, "minimumFeedrate": 20, "maximumFeedrate": 80)",
          .settings = "MaxFeedRateAsFeedRatePercentage: 80"},
         {.change = kAdaptive + R"(, "minimumFeedrate": 20, "maximumFeedrate": 10)",
          .settings = "MinFeedRateAsFeedRatePercentage: 20; MaxFeedRateAsFeedRatePercentage: -",
          .warnings = {OutOfBoundsText("maximumFeedrate")}},
         {.change = kAdaptive + R"(, "minimumFeedrate": 101)",
          .settings = "AdaptiveFeedRateFlg: true; MinFeedRateAsFeedRatePercentage: -",
          .warnings = {OutOfBoundsText("minimumFeedrate")}}});
}

TEST_F(RoughingSet, RoundsCornersOnlyWithinTheStepover) {
  const std::string smoothCorners = "TriangleMeshBasedTpCalcParams.SmoothCornersFlg: ";
  const std::string parallel = R"("roughingType": "parallel", )";
  const std::string finalRadius = "Could not set minimum final cutting radius, using default";
  // Radii become percentages of the stepover of 5, so 2 gives 40 and 1 gives 20. A radius of 5
  // equals the stepover and is refused. The final radius may not exceed the corner radius, but
  // parallel roughing doesn't smooth corners, so there 2 passes beside a corner radius of 1.
  // Smooth connections belong to parallel roughing and go up to half the stepover: 2.5 passes and
  // 2.6 does not. Without a stepover neither radius can be judged, and one warning covers the two.
  Check(
      "three-plus-two",
      {{.change =
            R"("minimumCuttingRadius": 2, "minimumFinalCuttingRadius": 1, "smoothConnectionRadius": 1)",
        .settings = smoothCorners +
                    "true; SmoothCornersFactor: 40; SmoothFinalPassFlg: true; "
                    "SmoothFinalPassFactor: 20; ParallelRoughingSmoothConnectionsFlg: false"},
       {.change = R"("minimumCuttingRadius": 1, "minimumFinalCuttingRadius": 2)",
        .settings = "SmoothCornersFactor: 20; SmoothFinalPassFlg: false",
        .warnings = {finalRadius}},
       {.change = R"("minimumCuttingRadius": 5, "minimumFinalCuttingRadius": 5)",
        .settings = smoothCorners + "false; SmoothFinalPassFlg: false",
        .warnings = {"Could not set minimum cutting radius, using default", finalRadius}},
       {.change = parallel + R"("minimumCuttingRadius": 1, "minimumFinalCuttingRadius": 2,
              "smoothConnectionRadius": 2.5)",
        .settings = smoothCorners + "false; SmoothFinalPassFactor: 40; "
                                    "ParallelRoughingSmoothConnectionsFlg: true; "
                                    "ParallelRoughingSmoothConnectionRadius: 2.5"},
       {.change = parallel + R"("smoothConnectionRadius": 2.6)",
        .settings = "ParallelRoughingSmoothConnectionsFlg: false; "
                    "ParallelRoughingSmoothConnectionRadius: -",
        .warnings = {OutOfBoundsText("smoothConnectionRadius")}},
       {.change = R"("stepover": null, "minimumCuttingRadius": 1)",
        .settings = smoothCorners + "false; SmoothLinkGapSize: -",
        .warnings = {"Could not set minimum cutting radii"}},
       {.change = R"("cornerRadius": 4.995)",
        .settings = "RemoveCornerPegsFlg: false; CornerPegs: -"}});
}

TEST_F(RoughingSet, FiltersContoursAndEntersTheStock) {
  // The threshold reaches the engine as a whole number, so 12.5 becomes 13, and a refused one
  // switches the filter off. A disabled ramp leaves the fallback sequence unset. A missing
  // permission to leave the stock counts as given, with a warning.
  Check("three-plus-two",
        {{.change = R"("shortContourThreshold": 12.5)",
          .settings = "FilteringThresholdInPercOfToolDiameter: 13"},
         {.change = R"("shortContourThreshold": -1)",
          .settings = "FilteringType: 0; FilteringThresholdInPercOfToolDiameter: -",
          .warnings = {OutOfBoundsText("shortContourThreshold")}},
         {.change = R"("rampType": "disabled", "allowToolOutsideStock": false)",
          .settings = "CenterCuttingToolFlg: false; RampFallBackSequence: -; "
                      "AllowToolOutsideStockFlg: false"},
         {.change = R"("rampType": "plunge", "allowToolOutsideStock": null)",
          .settings = "CenterCuttingToolFlg: true; RampFallBackSequence: [3, 1, 2, 4]; "
                      "AllowToolOutsideStockFlg: true",
          .warnings = {MissingText("allowToolOutsideStock")}}});
}

TEST_F(RoughingSet, TakesFineStepsBetweenTheToleranceAndTheStepdown) {
  const std::string area = "TriangleMeshBasedTpCalcParams.MachiningAreaRoughingParams";
  const std::string none =
      In(area, "IntermediateSlicesFlg: false; DepthStepOfIntermediateSlices: -");
  const std::string coarse = OutOfBoundsText("maximumStepdown");
  const std::string fine = OutOfBoundsText("fineStepdown");
  // A fine step equal to the stepdown of 4 would add no slices, so it is dropped without a
  // warning, while one above it or below the tolerance is reported. The bad stepdown is warned
  // about twice because the depth step and the fine step each ask for it.
  Check("three-plus-two",
        {{.change = R"("fineStepdown": 4)", .settings = none},
         {.change = R"("fineStepdown": 4.5)", .settings = none, .warnings = {fine}},
         {.change = R"("fineStepdown": 0.005)", .settings = none, .warnings = {fine}},
         {.change = R"("maximumStepdown": 0.005)",
          .settings = none + In(area, "DepthStep: -"),
          .warnings = {coarse, coarse}}});
}

TEST_F(RoughingSet, LeavesTheStockToTheEngineWithoutHeightsAndBoundaries) {
  const std::string automatic = "StockParams.StockType: 0; StockDirection: 2";
  // Missing heights or boundaries leave the stock to the engine, and with both heights gone just
  // the first is named. Boundaries of the wrong type do the same. An array that is there but
  // yields no stock fails the job instead.
  Check("multi-axis-clearing", {{.change = R"("zHigh": null, "zLow": null)",
                                 .settings = automatic,
                                 .warnings = {MissingText("zHigh")}},
                                {.change = R"("zLow": null)",
                                 .root = R"("stockBoundaries": null)",
                                 .settings = automatic,
                                 .warnings = {MissingText("zLow")}},
                                {.root = R"("stockBoundaries": [[[0, 0], [9, 0], [9, 9]]])",
                                 .failure = "Failed to generate stock."},
                                {.root = R"("stockBoundaries": 1)",
                                 .settings = automatic,
                                 .warnings = {WrongTypeText("stockBoundaries", "Not an array.")}}});
  EXPECT_FALSE(Inputs().contains("StockDefinition"));
}

}  // namespace
