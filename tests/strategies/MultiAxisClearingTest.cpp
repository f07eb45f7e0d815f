/*
 * Checks the engine settings, geometry inputs, warnings and failures that multi-axis clearing jobs
 * lead to, and how engine error codes are explained to the user. Most tests pass cases to Check,
 * which applies them to one example job, and then look at the engine, its inputs or the host's
 * messages left by the last run. Model files that a case names are written to the test folder
 * first. Some bad values end in a warning and an unset or default setting, while others stop the
 * job with a failure text, and the cases keep the two apart.
 */
#include <gmock/gmock.h>

#include "PocketJobs.h"
#include "StrategyFixture.h"
#include "strategies/zxiErrorTranslation.h"
#include "strategies/zxiMessages.h"

namespace {

using namespace pocket;
using namespace support;
using testing::Contains;
using testing::Pair;
using testing::UnorderedElementsAre;

const std::string kExample = "multi-axis-clearing";
const std::string kClearing = "MultiaxisRoughingBasedTpCalcParams";
// Carries a clearance so that cases built on it do not draw the floor clearance warning. The last
// case on surface sets uses a bare Floor set to provoke it.
const Set kFloor{"Floor", kMachined, "1", R"("clearance": 0.3)"};

class MultiAxisClearing : public StrategyFixture {
 protected:
  // Hides the base version, so a test in this class that needs another example has to name
  // StrategyFixture::Check in full.
  void Check(const std::vector<Case>& cases) { StrategyFixture::Check(kExample, cases); }

  // Looks at the first surface only and dereferences the surfaces pointer, so the input must
  // exist, hold surfaces rather than meshes, and not be empty.
  bool IsReversed(const std::string& input) {
    return Engine().GetInput(input).surfaces->GetSurface(0).IsReversed();
  }
};

TEST_F(MultiAxisClearing, ConfiguresItsExample) {
  // A single case without changes runs the example as it stands. The expectations below all read
  // the state that this run leaves behind.
  Check({{}});
  // The three stocks to leave differ (0.5 for the part, 0.3 for the floor, 2 for the fixture), so
  // a clearance sent to the wrong setting would show.
  const std::string own =
      In(kClearing, R"(MachiningType: 0; Pattern: 0; RoughType: 0; PartStockToLeave: 0.5;
      FloorStockToLeave: 0.3; FixtureStockToLeave: 2; CheckWithMachiningSurfacesFlg: true;
      CheckWithInProcessStockFlg: true; IntermediateSlicesMachiningOrder: 0; DetectThickerThan: 0.1;
      RoughingUndercutsMode: 0; SharedMiscParams.UseMinimumDistanceFlg: false)") +
      In(kClearing + ".MachiningAreaRoughingParams", R"(DepthStep: 3; DepthStepMode: 0;
      FirstDepthStepFlg: false; FinalDepthStepFlg: false; IntermediateSlicesFlg: true;
      DepthStepModeOfIntermediateSlices: 0; DepthStepOfIntermediateSlices: 1;
      DetectThickerThanOfIntermediateSlices: 0.1)");
  // This list and the next end in a semicolon because they are joined directly to the text that
  // follows them.
  const std::string passes =
      R"(Method: 12; CurOutputType: 0; CutTolerance: 0.01; CurMachType: 1; MachiningAreaMode: 0;
      MaxStepoverDistance: 4; CollCtrlParams.ClearanceType: 0; ToolShaftUpperClearance: 0.5;
      ArborUpperClearance: 1; HolderUpperClearance: 3; UseStockFlg: true; StockParams.StockType: 1;
      StockTolerance: 0.02; StockDefTolerance: 0; FilteringType: 0;
      FilteringThresholdInPercOfToolDiameter: 0; TriangleMeshBasedTpCalcParams.SmoothCornersFlg: false;
      SmoothFinalPassFlg: false; SmoothLinksFlg: true; SmoothLinkGapSize: 100;
      ParallelRoughingSmoothConnectionsFlg: false; RemoveCornerPegsFlg: true; CornerPegs: 0;
      RotationAxisMaxAngleStepFlg: false; ConventionalFeedRate: 2000; AdaptiveFeedRateFlg: false;
      FeedControlZoneParams.Status: false; FeedRateForAreaLinksFlg: false;
      FeedRateForLinksBetweenSlicesFlg: false; FeedRateForLinksBetweenRegionsFlg: false;)";
  const std::string links =
      R"(RapidRetractFlg: true; LinkParams.ClearanceType: 3; UserDefinedExitFeedDistanceFlg: true;
      ApproachFeedPlaneIncremental: 2; RetractFeedPlaneIncremental: 1.5; AirMoveSafetyDistance: 5;
      RetractPlaneIncremental: 10; FirstEntry.Type: 0; LastExit.Type: 0; FirstEntry.EnabledFlg: true;
      LinkSmoothingFlg: false; ArcFitRapidDistanceFlg: false; ArcFitFeedDistanceFlg: false;
      GapsAlongCut.LargeMoveHandling.Action: 1; LinkBetweenPasses.SmallMoveHandling.Action: 1;
      GapsAlongCut.SmallMoveHandling.Action: 0; LinkBetweenSlices.SmallMoveHandling.Action: 0;
      CenterCuttingToolFlg: true; RampFallBackSequence: [1, 2, 4, 3]; RampType: 1; RampMode: 0;
      RampAngle: 3; RampLengthPercent: 50; UseMinRampDiameterFlg: true; MinRampDiameterPercent: 20;)" +
      InEachMove("Entry.EnabledFlg: true",
                 {"GapsAlongCut", "LinkBetweenPasses", "LinkBetweenSlices"});
  ExpectAllSettings(own + passes + links);
  // The floor goes in as exact surfaces, the part and fixture as meshes. The stock is matched by
  // key alone here, since the two checks on its bounds cover its size.
  EXPECT_THAT(Inputs(), UnorderedElementsAre(
                            Pair("FloorSurfaces", "1 surfaces"), Pair("PartSurfaces", "9 meshes"),
                            Pair("FixtureSurface", "5 meshes"), testing::Key("StockDefinition")));
  EXPECT_EQ(BoundsOf("StockDefinition").min, cadcam::zxPoint3d(0, 0, 0));
  EXPECT_EQ(BoundsOf("StockDefinition").max, cadcam::zxPoint3d(100, 60, 30));
  EXPECT_FALSE(Job().OutputsContactNormals());
}

TEST_F(MultiAxisClearing, ExplainsEngineErrors) {
  // A job has to be loaded before its error mapping can be asked for.
  Run(kExample);
  // Only the first entry spells out std::pair. It fixes the element type to which the braced
  // entries after it convert. Codes 31228 and 35532 share one text on purpose.
  for (const auto& [code, text] :
       {std::pair{31228, MsgSurfaceSelectionTooDetailed()},
        {34045, MsgMultiAxisClearingInputsFailed()},
        {34075, MsgFloorWallSurfacesFailed()},
        {35523, MsgFloorSurfacesLinkingFailed()},
        {35531, MsgFloorSurfacesBoundaryFailed()},
        {35532, MsgSurfaceSelectionTooDetailed()},
        {31267, MsgNoStockBetweenFloorAndCeiling("Multi-axis Clearing")}}) {
    // The code is streamed into the message because the loop would otherwise not tell which entry
    // failed.
    EXPECT_EQ(Job().MapErrorCode(code).GetKind(), zxiErrorTranslation::Kind::UserError) << code;
    EXPECT_EQ(Job().MapErrorCode(code).GetMessage(), text) << code;
  }
  // Not every code is the user's to solve: this one must be classed as a warning from the library.
  EXPECT_EQ(Job().MapErrorCode(2852).GetKind(), zxiErrorTranslation::Kind::LibraryWarning);
}

TEST_F(MultiAxisClearing, WarnsOfEachBadValueInOrderAndKeepsItFromTheEngine) {
  // The order of the warnings is part of the expectation. The one for detectionLimit comes twice
  // because two settings, DetectThickerThan and its counterpart for intermediate slices, are
  // filled from that value, and both stay unset. A refused roughing type also leaves the stepover
  // and the smooth link gap unset, and the text given for avoidPlunges is dropped without a
  // warning. A null tolerance or machining type has no fallback and stops the job.
  Check(
      {{.change =
            R"("cuttingMode": "align_top", "roughingType": "parallel", "boundaryMode": "silhouette",
              "detectionLimit": -1, "machineUndercutsMode": null, "avoidPlunges": "yes")",
        .settings = In(kClearing, R"(Pattern: 0; RoughType: 0; DetectThickerThan: -;
              CheckWithInProcessStockFlg: true; RoughingUndercutsMode: -;
              MachiningAreaRoughingParams.DetectThickerThanOfIntermediateSlices: -)") +
                    "MaxStepoverDistance: -; SmoothLinkGapSize: -; AvoidPlungeFlg: -",
        .warnings = {"Missing, unknown or unexpected cutting mode.",
                     "Missing, unknown or unexpected roughing type.",
                     "Invalid boundary mode. Defaulting to None.",
                     OutOfBoundsText("detectionLimit"), "No or unknown machine undercuts mode",
                     OutOfBoundsText("detectionLimit")}},
       {.change = R"("tolerance": null)", .failure = "No tolerance specified."},
       {.change = R"("multiAxisMachiningType": null)",
        .failure = "Missing or unknown Machining Type."}});
}

TEST_F(MultiAxisClearing, ShapesAndSmoothsItsPasses) {
  CheckWords(kExample, "cuttingMode", kClearing + ".Pattern", {{"from_top", 1}, {"morph", 2}});
  // Turns the filter on and ends with a comma, so that each case can append the angle under test.
  const std::string filter = R"("smoothingFilter": true, "smoothingFilterMaxSpacing": 2, )";
  // In the adaptive case the stepover is 3, not the optimalLoad of 2. The filter accepts an angle
  // of up to 180: at 181 MaxAngleDeviation is left unset, yet the rotation axis step still
  // receives 181. Without the filter an angle of 5 goes to the rotation axis step and the feed
  // move step, but not to the filter's deviation.
  Check(
      {{.change = R"("roughingType": "adaptive", "optimalLoad": 2, "maximumLoad": 3,
              "optimalLoadOtherWay": 1, "liftHeight": 0.25, "stayDownDistance": 15, "safeDistance": 0,
              "maximumLinkRadius": 0, "verticalArcLeads": true, "breakThroughOverlapThreshold": 0.75)",
        .settings = In(kClearing, "RoughType: 2; RoughingUndercutsMode: -") +
                    "MaxStepoverDistance: 3; AdaptiveRoughingLinkClearanceHeight: 0.25; "
                    "AdaptiveRoughingOverlapThreshold: 0.75; RemoveCornerPegsFlg: -"},
       {.change = filter + R"("smoothingFilterMaxAngle": 180)",
        .settings = "Distance: 2; MaxAngleDeviation: 180; RotationAxisMaxAngleStep: 180"},
       {.change = filter + R"("smoothingFilterMaxAngle": 181)",
        .settings = "MaxAngleDeviation: -; RotationAxisMaxAngleStep: 181"},
       {.change = R"("smoothingFilterMaxAngle": 5, "avoidPlunges": true)",
        .settings =
            "MaxAngleDeviation: -; RotationAxisMaxAngleStepFlg: true; RotationAxisMaxAngleStep: 5; "
            "AngleStepForFeedMoves: 5; AvoidPlungeFlg: true"}});
}

TEST_F(MultiAxisClearing, ReachesUndercutsWithFiveAxesAndTurnsAboutXWithFour) {
  // Stops after the colon, so each case supplies just the quoted tool axis mode.
  const std::string fourAxes = R"("multiAxisMachiningType": "four_axis", "toolAxisMode": )";
  // The extension of 2 is passed on for undercuts_only and ignored for all_area, while both modes
  // drop the in-process stock check that the example turns on. With four axes the undercut mode is
  // not set at all, the rotary axis runs through the origin along X, and the tool axis mode
  // decides whether the tool points to it. Any mode this job type does not take, such as lead, is
  // a failure rather than a warning.
  Check(
      {{.change = R"("machineUndercutsMode": "all_area", "extendUndercutArea": 2)",
        .settings =
            In(kClearing,
               "RoughingUndercutsMode: 1; ExtendUndercuts: -; CheckWithInProcessStockFlg: -")},
       {.change = R"("machineUndercutsMode": "undercuts_only", "extendUndercutArea": 2)",
        .settings =
            In(kClearing,
               "RoughingUndercutsMode: 2; ExtendUndercuts: 2; CheckWithInProcessStockFlg: -")},
       {.change = fourAxes + R"("tilt")",
        .settings = "CurOutputType: 1; Cur4AxisDef: (0, 0, 0) along (1, 0, 0); "
                    "PointToolToRotAxisFlg: false; RoughingUndercutsMode: -"},
       {.change = fourAxes + R"("tilt_to_rotary_axis")", .settings = "PointToolToRotAxisFlg: true"},
       {.change = fourAxes + R"("lead")",
        .failure = "Missing, unexpected or unknown tool axis mode."}});
}

TEST_F(MultiAxisClearing, TakesAFloorOnePartAndOneFixture) {
  // A second avoided set is refused even when it lists no faces. With the floor alone, the part
  // and fixture stocks are simply not set, and nothing is reported. When sets are present but lack
  // clearances, the part falls back to 0 while the floor and fixture values stay unset, each with
  // its own warning.
  Check({{.root = Sets({{"Wall", kMachined, "2"}}), .failure = "No floor surfaces given."},
         {.root = Sets({kFloor, {"Wall", kMachined, "2"}, {"Top", kMachined, "6"}}),
          .failure =
              "Only the Floor surface group and one other surface group can be set to machine."},
         {.root = Sets({kFloor, {"A", kAvoided, "11"}, {"B", kAvoided, ""}}),
          .failure = "More than one avoid surface set specified."},
         {.root = Sets({kFloor}), .settings = "PartStockToLeave: -; FixtureStockToLeave: -"},
         {.root = Sets(
              {{"Floor", kMachined, "1"}, {"Wall", kMachined, "2"}, {"Clamp", kAvoided, "11"}}),
          .settings =
              In(kClearing, "PartStockToLeave: 0; FloorStockToLeave: -; FixtureStockToLeave: -"),
          .warnings = {"Missing clearance value.", "No floor clearance given.",
                       "No fixture clearance given."}}});
}

TEST_F(MultiAxisClearing, ReversesTheFloorOnRequestAndTheCeilingUnlessAsked) {
  const auto plate = [](double z) { return shapes::Plate(0, 0, 50, 50, z); };
  // Two plates of the same outline, at heights 0 and 20, give the job a floor and a ceiling whose
  // directions can be checked separately.
  folder.Write("slot",
               shapes::ModelFile().AddFaces({plate(0)}).AddFaces({plate(20)}, 3, 23).Bytes());
  const std::string slot = R"("surface": "slot", )" + Sets({kFloor});

  // The defaults are opposite: the floor keeps its direction and the ceiling is turned over.
  Check({{.root = slot}});
  EXPECT_FALSE(IsReversed("FloorSurfaces"));
  EXPECT_TRUE(IsReversed("CeilingSurfaces"));

  // The flags therefore act differently. Asking for a flip reverses the floor, but for the ceiling
  // it cancels the reversal that otherwise takes place.
  Check({{.change = R"("flipFloorNormals": true, "flipCeilingNormals": true)", .root = slot}});
  EXPECT_TRUE(IsReversed("FloorSurfaces"));
  EXPECT_FALSE(IsReversed("CeilingSurfaces"));
  EXPECT_THAT(host.debug, Contains("Reversing floor normals"));
}

TEST_F(MultiAxisClearing, StaysWithinASelectedBoundary) {
  // Written before the cases run, because they refer to the curve file by name.
  folder.Write("loop", LoopFile());
  const std::string loop = R"("boundary3dPath": "loop")";
  const std::string selection = R"("boundaryMode": "selection", "boundaryContainment": )";
  const std::string method = kClearing + ".SharedMiscParams.Offset2dContainmentMethod: ";
  // Without curves the containment is turned off with a warning, not a failure. An unsupported
  // mode such as outside ends as 0, the same number as center, and only the warning tells them
  // apart; inside gives 1.
  Check({{.change = R"("boundaryMode": null)",
          .warnings = {"Missing boundary mode. Defaulting to None."}},
         {.change = selection + "null",
          .settings = "Use2dContainmentFlg: -",
          .warnings = {"Missing boundary curves. Defaulting to None."}},
         {.change = selection + R"("outside")",
          .root = loop,
          .settings = method + "0",
          .warnings = {"Missing or invalid containment mode. Defaulting to Center."}},
         {.change = selection + R"("center")", .root = loop, .settings = method + "0"},
         {.change = selection + R"("inside")",
          .root = loop,
          .settings = method + "1; Use2dContainmentFlg: true"}});
  // Inputs reflect the last case, so that case has to be one that supplies the loop.
  EXPECT_THAT(Inputs(), Contains(Pair("2dContainmentCurves", "1 curves")));
}

TEST_F(MultiAxisClearing, PrefersRestStockToTheBoundaries) {
  folder.Write("rest", shapes::ModelFile().AddFaces({shapes::Plate(10, 20, 30, 60, 3)}).Bytes());
  // Removing zHigh spoils the stock box, yet no warning is expected, because the rest surface is
  // used instead.
  Check({{.change = R"("zHigh": null)",
          .root = R"("restSurfaces": ["rest"])",
          .settings = "StockParams.StockType: 1"}});
  // The upper corner is that of the written plate, (30, 60, 3), and not the (100, 60, 30) of the
  // example's box.
  EXPECT_EQ(BoundsOf("StockDefinition").max, cadcam::zxPoint3d(30, 60, 3));
}

}  // namespace
