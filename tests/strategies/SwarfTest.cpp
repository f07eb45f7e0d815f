/*
 * Configures the swarf strategy with its example job and with small changes to it, and compares
 * the engine's settings, inputs, warnings and failures. The first test pins down the complete set
 * of settings, so the later ones name just what a change affects. Cases run in order within a
 * Check, and what is read after it comes from the last case. Bad values either draw a warning and
 * leave the setting unset or at a default, or end the run with an error; the cases fix which of
 * the two happens.
 */
#include <gmock/gmock.h>

#include "PocketJobs.h"
#include "StrategyFixture.h"
#include "strategies/zxiMessages.h"
#include "strategies/zxiStrategyBase.h"

namespace {

using namespace pocket;
using namespace support;
using testing::Contains;
using testing::Pair;
using testing::UnorderedElementsAre;
using Swarf = StrategyFixture;

// Faces 2 to 5 with a single clearance. A drive set without the clearance draws a warning, so
// cases that are about something else reuse this one.
const Set kDrive{"Drive", kMachined, "2, 3, 4, 5", R"("clearance": 0.2)"};

TEST_F(Swarf, ConfiguresItsExample) {
  Check("swarf", {{}});
  // Shared by the lead-in and the lead-out below; In puts the block's name before each setting, so
  // the same text serves both.
  const std::string tangential =
      "DefinitionMode: 1; UseWidthLength: false; Type: 1; AxisOrientation: 1; ";
  const std::string shared =
      R"(
      Method: 7; RapidRetractFlg: true; SpindleSpeed: 9000; SpindleDirection: 0; CutTolerance: 0.01;
      CollCtrlParams.ClearanceType: 0; ToolShaftUpperClearance: 0.5; ArborUpperClearance: 1;
      HolderUpperClearance: 3; DistanceFlag: false; MaxAngleChangeFlg: false;

      LinkParams.ClearanceType: 3; UserDefinedExitFeedDistanceFlg: true;
      ApproachFeedPlaneIncremental: 2; RetractFeedPlaneIncremental: 1.5; AirMoveSafetyDistance: 5;
      RetractPlaneIncremental: 10; GapsAlongCut.GapSize: 12; LinkBetweenSlices.GapSize: 12;
      LinkSmoothingFlg: false; ArcFitRapidDistanceFlg: false; ArcFitFeedDistanceFlg: false;
      FirstEntry.EnabledFlg: true; FirstEntry.Type: 0; LastExit.EnabledFlg: true; LastExit.Type: 0;)" +
      In("LeadInDefaultParams", tangential + "ArcSweep: 90; ArcDiaOverToolDia: 37.5") +
      In("LeadOutDefaultParams", tangential + "ArcSweep: 45; ArcDiaOverToolDia: 75") +
      InEachMove("Action: 2; Entry.EnabledFlg: true; Exit.EnabledFlg: true");
  // In a raw string "\n" is a backslash and an "n", which is how the research settings are listed.
  // The literal is split there so that no real line break or indentation gets into the middle of
  // the value.
  const std::string own = R"(
      CurOutputType: 0; MinimizeRotationAxisChangesFlg: true; MachDirForOneWay: 2; CurMachType: 0;
      SwarfSurfsFlg: true; AutomaticCurveDetectionFlg: true; CompensateToFloorSurfsFlg: true;
      StockRemain: 0.2; FloorClearance: 0.4; SwapCurvesFlg: false; CuttingSide: 2;
      SwarfDropToolToFloor: 0; SupportByTiltLinesFlg: false; StartPointMode: 1; SwarfingMode: 11;
      ExtensionType: 0; ExtensionAtStart: 1; ExtensionAtEnd: 2;
      CheckSwarfSurfacesForDegouge: true; GougeAndExcessHandling: 0; GougeAllowanceTolerance: 0.05;
      CheckAdditionalCheckSurfacesForRelink: true; CheckFacesClearanceForRelink: 2;
      CheckSwarfSurfacesForRelink: true; ToolPartsToCollisionCheckForRelinking: 1;
      CheckSwarfSurfacesForRetract: false; CheckAdditionalCheckSurfacesForRetract: false;
      MulticutSlicesPattern: 1; ShiftType: 0; ShiftEnd: -0.5; InsideCornersHandling: 1;
      OutsideCornersHandling: 1; ResearchParametersFlg: true;
      ResearchProjectSettings: CustomToolPartsForCheckSurfaceRelink = 15\n)"
                          R"(CollisionEliminateArcsFromOffset = 0\n)";
  // Both texts must be joined before this call: whatever is set but not named counts as an error,
  // apart from the work plane and the feeds.
  ExpectAllSettings(shared + own);
  EXPECT_THAT(Inputs(),
              UnorderedElementsAre(
                  Pair("MachiningSurfaces", "4 meshes"), Pair("DriveSurfArray", "4 surfaces"),
                  Pair("SwarfMillFloorSurfaces", "1 meshes"),
                  Pair("SwarfMillAdditionalCheckSurfacesForRelinking", "5 meshes")));
  EXPECT_TRUE(Job().StrategyGougeChecksDriveSets());
  EXPECT_TRUE(Job().OutputsContactNormals());
  // The first code gets a text about guide curves. The second is one that the base strategy's own
  // test also lists, so the shared explanations must still be reached from here.
  EXPECT_EQ(Job().MapErrorCode(33850).GetMessage(), MsgGuideCurvesNotExtracted());
  EXPECT_EQ(Job().MapErrorCode(2189).GetMessage(), MsgToolpathInputsFailed());
}

TEST_F(Swarf, SendsTheEnginesNumberForEachWord) {
  // The tables leave out the numbers that the example already sends, such as 2 for CuttingSide and
  // 11 for SwarfingMode. The modes 3 and 5 have their own cases, because they come with further
  // settings.
  CheckWords("swarf", "swarfMachiningSide", "CuttingSide",
             {{"automatic", 5},
              {"frontSide", 6},
              {"backSide", 7},
              {"outside", 3},
              {"left", 0},
              {"right", 1}});
  CheckWords("swarf", "syncMode", "SwarfingMode",
             {{"sync_with_upper_lower_curves", 1},
              {"normal_to_guide_curve", 6},
              {"sync_with_iso_curves", 10}});
  CheckWords("swarf", "passExtensionMethod", "ExtensionType", {{"align_edges", 1}});
  CheckWords("swarf", "cuttingMode", "MulticutSlicesPattern",
             {{"from_bottom", 2}, {"morph", 0}, {"align_top", 4}});
  CheckWords("swarf", "machiningSequence", "SortingMode", {{"by_slice", 1}, {"by_layer", 0}});
}

// The warnings are compared as a list, so the order in which the strategy reads its keys is part
// of the test. Sixteen bad keys give seventeen warnings, because the link direction is reported at
// two points. A missing minimizeRotationAxisChanges or flipTopBottom still sends false, while a
// missing swarfTrackFloor leaves its setting unset.
TEST_F(Swarf, WarnsOfEachBadValueInOrderAndKeepsItFromTheEngine) {
  const std::string direction = "No or unknown machining direction set. Using default direction.";
  Check(
      "swarf",
      {{.change = R"("minimizeRotationAxisChanges": null, "linkDirection": 7, "flipTopBottom": null,
              "swarfMachiningSide": "up", "swarfTrackFloor": null, "syncMode": null,
              "passExtensionMethod": "far", "passExtension": -1, "passExtensionEnd": -1,
              "collisionHandling": "ignore", "numberOfStepovers": 0, "cuttingMode": "scallop",
              "axialOffset": "low", "machiningSequence": "any", "minimumCuttingRadius": -1,
              "cornerMode": 3)",
        .settings = R"(MinimizeRotationAxisChangesFlg: false; MachDirForOneWay: -; CurMachType: 0;
              SwapCurvesFlg: false; CuttingSide: -; SwarfDropToolToFloor: -; SwarfingMode: -;
              ExtensionType: -; ExtensionAtStart: -; ExtensionAtEnd: -; NumberOfLayers: -;
              CheckSwarfSurfacesForDegouge: -; MulticutSlicesPattern: -; ShiftEnd: -; SortingMode: -;
              InsideCornersRoundCornerRadius: -; OutsideCornersHandling: -)",
        .warnings = {
            MissingText("minimizeRotationAxisChanges"), direction, MissingText("flipTopBottom"),
            "Missing or unknown machining side. Using default.", MissingText("swarfTrackFloor"),
            "Missing or unknown synchronization mode. Using default.",
            "Missing or unknown extension method. Using default.", OutOfBoundsText("passExtension"),
            OutOfBoundsText("passExtensionEnd"),
            "Invalid collision handling method. Default to no degouging",
            OutOfBoundsText("numberOfStepovers"), "Missing or unknown cutting mode, using default.",
            direction, WrongTypeText("axialOffset"), "Unknown machining sequence. Using default.",
            OutOfBoundsText("minimumCuttingRadius"),
            "Missing or unknown Outer Corner handling. Using default."}}});
}

TEST_F(Swarf, ControlsTheToolAxis) {
  // Ends after the colon, so that each case supplies the mode and whatever follows it. "lead" is
  // refused here and ends the run.
  const std::string fourAxes = R"("multiAxisMachiningType": "four_axis", "toolAxisMode": )";
  const std::string mainDirection = R"("syncMode": "sync_with_main_direction")";
  // With three axes the flag for fewer rotary changes is not sent at all. The main direction (1,
  // 2, 3) reaches the engine unturned in spite of the turned work plane; the plane shows in the
  // point the axis goes through. Leaving the direction out costs a warning and leaves TiltAxis
  // unset, but a value that is no array ends the run.
  Check(
      "swarf",
      {{.change = R"("multiAxisMachiningType": "three_axis")",
        .settings = "CurOutputType: 2; MinimizeRotationAxisChangesFlg: -"},
       {.change = fourAxes + R"("tilt", "tiltAngle": 15)",
        .settings = "CurOutputType: 1; TiltAxis: 0; Locked5thAxisValue: 15; "
                    "PointToolToRotAxisFlg: false; MinimizeRotationAxisChangesFlg: true"},
       {.change = fourAxes + R"("tilt_to_rotary_axis")", .settings = "PointToolToRotAxisFlg: true"},
       {.change = fourAxes + R"("lead")",
        .failure = "Missing, unexpected or unknown tool axis mode."},
       {.change = R"("syncMode": "shortest_distance", "fanDistance": 6)",
        .settings = "SwarfingMode: 5; FanningDistance: 6"},
       {.change = mainDirection + R"(, "syncModeMainDirection": [1, 2, 3])",
        .root = kTurnedWorkPlane,
        .settings = "SwarfingMode: 3; TiltAxis: 3; TiltAxisDef: (6, -5, -7) along (1, 2, 3)"},
       {.change = mainDirection,
        .settings = "SwarfingMode: 3; TiltAxis: -",
        .warnings = {"Missing Synchronization Mode main direction. Using default."}},
       {.change = mainDirection + R"(, "syncModeMainDirection": 1)",
        .failure = WrongTypeText("syncModeMainDirection", "Not an array.")}});
}

// Several keys count only together with another. loopRadius is sent with corner mode 2 and dropped
// with 0, and ShiftStart appears once the offset is gradual. A minimum cutting radius of 0 is
// accepted, whereas -1 is out of bounds in the test of bad values.
TEST_F(Swarf, ShapesAndLinksAPass) {
  // The entry position goes through the work plane: (1, 2, 3) becomes (7, 5, 10). The same plane
  // turns the direction (2, 3, 6) into (3, -2, 6) in the 3+2 tests, so the point turns to (2, -1,
  // 3) and is then moved by (5, 6, 7). Unlike the main direction above, an entry position that is
  // no array gives just a warning and leaves the start point mode unset.
  Check(
      "swarf",
      {{.change = R"("entryPosition": [1, 2, 3])",
        .root = kTurnedWorkPlane,
        .settings = "StartPointMode: 4; StartPoint: (7, 5, 10)"},
       {.change = R"("entryPosition": 1)",
        .settings = "StartPointMode: -",
        .warnings = {WrongTypeText("entryPosition", "Not an array.")}},
       {.change = R"("flipTopBottom": true, "swarfTrackFloor": false, "stepover": 3)",
        .settings = "SwapCurvesFlg: true; SwarfDropToolToFloor: 1; MaxStepoverDistance: 3"},
       {.change = R"("gradualAxialOffset": true, "initialAxialOffset": 2)",
        .settings = "ShiftType: 1; ShiftStart: 2; ShiftEnd: -0.5"},
       {.change = R"("cornerMode": 2, "loopRadius": 1.5, "minimumCuttingRadius": 0)",
        .settings = "OutsideCornersHandling: 2; OutsideCornersLoopRadius: 1.5; "
                    "InsideCornersRoundCornerRadius: 0"},
       {.change = R"("cornerMode": 0, "loopRadius": 1.5)",
        .settings = "OutsideCornersHandling: 0; OutsideCornersLoopRadius: -"},
       {.change = R"("retractStrategy": 1, "transitionType": 1)",
        .settings =
            In("GapsAlongCut", "SmallMoveHandling.Action: 0; LargeMoveHandling.Action: 1") +
            In("LinkBetweenSlices", "SmallMoveHandling.Action: 0; LargeMoveHandling.Action: 1") +
            In("LinkBetweenPasses", "SmallMoveHandling.Action: 0; LargeMoveHandling.Action: 1") +
            In("LinkBetweenRegions", "SmallMoveHandling.Action: 1; LargeMoveHandling.Action: 1")}});
}

TEST_F(Swarf, CutsBothWaysOrInASpiralOnlyWithSeveralPasses) {
  // Both texts end in a comma, so each case has to add at least one more member. Three stepovers
  // or two stepdowns are what makes several passes here.
  const std::string layers = R"("numberOfStepovers": 3, "maximumStepover": 0.5, )";
  const std::string slices = R"("numberOfStepdowns": 2, "stepdownDirection": "along_tool_axis", )";
  const std::string direction = "No or unknown machining direction set. Using default direction.";
  // One stepdown or one stepover keeps CurMachType at 0, even with "spiral" or link direction 2;
  // the latter then draws a warning. With several passes, link direction 2 gives 1, and a spiral
  // gives 2 unless linkByZLevel is true, which brings it back to 1. The example has no "spiral"
  // key, and its absence is reported once there are several passes, so the other cases with
  // several passes set it.
  Check(
      "swarf",
      {{.change =
            R"("linkDirection": 1, "spiral": true, "numberOfStepdowns": 1, "linkByZLevel": false)",
        .settings = "CurMachType: 0; MachDirForOneWay: 3; SlicesCreationMode: -; "
                    "SwarfMillingBasedTpCalcParams.MachineBy: -"},
       {.change = R"("linkDirection": 2, "numberOfStepovers": 1, "maximumStepover": 0.5)",
        .settings = "CurMachType: 0; NumberOfLayers: 1; LayersDistance: -",
        .warnings =
            {"Both ways specified without multiple passes enabled. Using default direction."}},
       {.change = layers + R"("linkDirection": 2, "spiral": false)",
        .settings = "CurMachType: 1; MachDirForOneWay: 2; NumberOfLayers: 3; LayersDistance: 0.5"},
       {.change = layers + R"("linkDirection": null)",
        .settings = "CurMachType: -",
        .warnings = {direction, MissingText("spiral"), direction}},
       {.change = slices + R"("spiral": true, "linkByZLevel": false, "linkDirection": 2)",
        .settings = "CurMachType: 2; SlicesCreationMode: 1; NumberOfSlices: 2; "
                    "SlicesDirectionType: 0; SwarfMillingBasedTpCalcParams.MachineBy: 0"},
       {.change = slices + R"("spiral": true, "linkByZLevel": true, "linkDirection": 2)",
        .settings = "CurMachType: 1; SwarfMillingBasedTpCalcParams.MachineBy: 1"}});
}

TEST_F(Swarf, StepsDownByDistance) {
  const std::string automatic = R"("automaticStepdowns": true, "linkByZLevel": true, )";
  // With automatic stepdowns the distance counts and numberOfStepdowns is ignored: 4 is sent as
  // SlicesDistance, and the 3 leaves NumberOfSlices unset. orderBottomUp gets through with
  // "follow_surface_topology" but not with "along_contact_line". A distance of 0 is out of bounds.
  Check("swarf",
        {{.change = automatic + R"("stepdown": 4, "numberOfStepdowns": 3,
              "stepdownDirection": "along_contact_line", "orderBottomUp": true)",
          .settings = "SlicesCreationMode: 0; SlicesDistance: 4; NumberOfSlices: -; "
                      "SlicesDirectionType: 1; CutFromBottomFlg: -"},
         {.change = automatic + R"("stepdown": 4, "stepdownDirection": "follow_surface_topology",
              "orderBottomUp": true)",
          .settings = "SlicesDirectionType: 2; CutFromBottomFlg: true"},
         {.change = automatic + R"("stepdown": 0)",
          .settings = "SlicesDistance: -; SlicesDirectionType: -",
          .warnings = {OutOfBoundsText("stepdown"),
                       "Missing or unknown stepdown direction. Using default."}}});
}

TEST_F(Swarf, HandlesGouges) {
  const std::string allowance = R"("collisionHandling": "balance_allowance", )";
  // A missing collisionHandling is accepted silently, although an unknown word is warned of above.
  // The two allowances are sent for "balance_allowance" and not for "balance", and 0 is out of
  // bounds for both. In the last case the gouge allowance of 0.05 comes from the example.
  Check(
      "swarf",
      {{.change = R"("collisionHandling": null)",
        .settings = "CheckSwarfSurfacesForDegouge: -; GougeAndExcessHandling: -"},
       {.change = R"("collisionHandling": "balance", "excessMaterialAllowed": 0.3)",
        .settings =
            "GougeAndExcessHandling: 1; GougeAllowanceTolerance: -; ExcessMaterialAllowance: -"},
       {.change = allowance + R"("excessMaterialAllowed": 0, "gougeAllowance": 0)",
        .settings = "GougeAllowanceTolerance: -; ExcessMaterialAllowance: -",
        .warnings = {OutOfBoundsText("excessMaterialAllowed"), OutOfBoundsText("gougeAllowance")}},
       {.change = allowance + R"("excessMaterialAllowed": 0.3)",
        .root = Sets({kDrive, {"Adjacent", kMachined, "6, 7"}}),
        .settings = "GougeAndExcessHandling: 2; GougeAllowanceTolerance: 0.05; "
                    "ExcessMaterialAllowance: 0.3; CheckAdditionalCheckSurfacesForDegouge: true"}});
  // Reads the last case: faces 6 and 7 of the "Adjacent" set.
  EXPECT_THAT(Inputs(), Contains(Pair("SwarfMillAdditionalCheckSurfacesForDegouging", "2 meshes")));
}

TEST_F(Swarf, ChecksItsSurfaceSets) {
  // The name of a machined set decides its use, and "Wall" is refused. Without a clearance an
  // avoided set ends the run, while drive and floor sets get 0 and a warning. In the last case the
  // floor set has no faces, so the floor settings stay unset and the missing swarfTrackFloor is
  // not reported.
  Check("swarf",
        {{.root = Sets({kDrive, {"Wall", kMachined, "6"}}),
          .failure = "Unexpected touch surface set specified."},
         {.root = R"("thicknessgroups": null)", .failure = "No machining geometry specified."},
         {.root = Sets({kDrive, {"Clamp", kAvoided, "11"}}),
          .failure = "No avoid clearance provided."},
         {.root = Sets({{"Drive", kMachined, "2"}, {"Floor", kMachined, "1"}}),
          .settings = "StockRemain: 0; FloorClearance: 0",
          .warnings =
              {"Expected a single clearance value for swarf group, clearance will not be set.",
               "Expected a single clearance value for floor group, clearance will not be set."}},
         {.change = R"("swarfTrackFloor": null)",
          .root = Sets({kDrive, {"Floor", kMachined, ""}}),
          .settings = "CompensateToFloorSurfsFlg: -; CheckAdditionalCheckSurfacesForRelink: -"}});
}

TEST_F(Swarf, FollowsOneUpperAndOneLowerGuideCurve) {
  folder.Write("none", CurveFile({}));
  folder.Write("line", CurveFile({{{0, 0, 10}, {50, 0, 10}}}));
  // Two pieces 0.01 apart. A surface tolerance of 0.005 does not bridge them, and neither does a
  // missing tolerance, but with the example's own tolerance they pass as one curve.
  folder.Write("gap", CurveFile({{{0, 0, 30}, {20, 0, 30}}, {{20.01, 0, 30}, {50, 0, 30}}}));
  // Removing the thickness groups takes away the example's surface sets, so the two curves alone
  // have to define the job.
  const auto guides = [](const std::string& upper, const std::string& lower) {
    return R"("thicknessgroups": null, "swarfUpperGuideCurvePath": ")" + upper +
           R"(", "swarfLowerGuideCurvePath": ")" + lower + R"(")";
  };
  const std::string fine = R"("surfaceTolerance": 0.005)";
  // With a gap in both curves the upper one is reported, so it is looked at first. An upper curve
  // without a lower one does not replace the surfaces: automatic detection stays on. An empty file
  // is an error for a guide curve but just a warning for tilt lines.
  Check("swarf",
        {{.root = guides("line", "none"), .failure = "Error reading guide curves."},
         {.change = fine,
          .root = guides("gap", "gap"),
          .failure = "Upper guide curve is not a single continuous curve."},
         {.change = fine,
          .root = guides("line", "gap"),
          .failure = "Lower guide curve is not a single continuous curve."},
         {.change = R"("surfaceTolerance": null)",
          .root = guides("gap", "line"),
          .failure = "Upper guide curve is not a single continuous curve."},
         {.root = R"("swarfUpperGuideCurvePath": "line", "swarfTiltLinesPath": "none")",
          .settings = "AutomaticCurveDetectionFlg: true; SupportByTiltLinesFlg: false",
          .warnings = {"No tilt lines were found."}},
         {.root = guides("gap", "line") + R"(, "swarfTiltLinesPath": "gap")",
          .settings = "SwarfSurfsFlg: false; AutomaticCurveDetectionFlg: false; StockRemain: 0; "
                      "SupportByTiltLinesFlg: true"}});
  // The same "gap" file gives one curve as the upper guide and two as tilt lines, so the pieces
  // are joined for guides and kept apart for tilt lines.
  EXPECT_THAT(Inputs(), UnorderedElementsAre(Pair("UpperEdgeCurve", "1 curves"),
                                             Pair("LowerEdgeCurve", "1 curves"),
                                             Pair("SwarfMillSyncLines", "2 curves")));
  // The heights 30 and 10 tell the two files apart and show that upper and lower were not swapped.
  EXPECT_EQ(Engine().GetInput("UpperEdgeCurve").curves->GetCurve(0).GetStartPoint().z, 30);
  EXPECT_EQ(Engine().GetInput("LowerEdgeCurve").curves->GetCurve(0).GetStartPoint().z, 10);
}

}  // namespace
