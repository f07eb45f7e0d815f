/*
 * Configures the 3+2 roughing strategy with its example job and with changes to it, and compares
 * what reaches the engine. The first test fixes the complete set of settings; later ones check the
 * settings, warnings or failures that a change brings about. Geometry is checked too, by counting
 * the meshes of each input and by measuring the stock and the virtual fixture. Several expected
 * numbers depend on the example's tool, allowances and tolerance, so a change to the example can
 * move them. Anything read after a Check belongs to its last case.
 */
#include <gmock/gmock.h>

#include "PocketJobs.h"
#include "StrategyFixture.h"

namespace {

using namespace pocket;
using namespace support;
using cadcam::zxPoint3d;
using testing::Contains;
using testing::Pair;
using testing::UnorderedElementsAre;

const std::string kMesh = "TriangleMeshBasedTpCalcParams";
// Nested in the block above, so a name joined to it has two blocks before it.
const std::string kArea = kMesh + ".MachiningAreaRoughingParams";
// Ends in a comma and already sets boundaryMode. Cases that name boundaryMode again rely on the
// later member winning when the change is merged.
const std::string kThreeAxes =
    R"("multiAxisMachiningType": "three_axis", "boundaryMode": "none", )";
const std::string kNoContainment =
    "Missing or unrecognized boundary tool containment mode. Defaulting to center.";

// Binds the example's name, so that a test passes nothing but its cases. This Check hides the
// inherited one, which is why the call inside it is qualified.
class ThreePlusTwo : public StrategyFixture {
 protected:
  void Check(const std::vector<Case>& cases) { StrategyFixture::Check("three-plus-two", cases); }

  // Compares the corners exactly, without a tolerance; the input's name in the message tells which
  // box was wrong.
  void ExpectBounds(const std::string& input, const zxPoint3d& min, const zxPoint3d& max) {
    EXPECT_EQ(BoundsOf(input).min, min) << input;
    EXPECT_EQ(BoundsOf(input).max, max) << input;
  }
};

TEST_F(ThreePlusTwo, ConfiguresItsExample) {
  Check({{}});
  // The top-level RadialOffset and AxialOffset are matched by their whole names, although the
  // fixture blocks further down contain settings with the same ends.
  const std::string geometry =
      R"(Method: 1; StockRemainType: 1; RadialOffset: 0.5; AxialOffset: 0.3; UseStockFlg: true;
      StockParams.StockType: 1; StockTolerance: 0.02; StockClearancePercent: 100;
      StockHasUndercutsFlg: false; MultipleDirectionsFlg: true; MultipleMachiningDirectionsMode: 2;
      MachiningDirectionsForMesh: [(0, 0, 1), (0, -1, 0), (0, 1, 0), (1, 0, 0)];
      LimitHeightFlg: false; AutomaticHeightsType: 1; CurOutputType: 2; UndercutsFlg: false;
      FixtureCurvesFlg: false; DraftAngle: 0;)" +
      In("FixtureStockRemainParams.0",
         "StockType: 1; StockRemainType: 1; RadialOffset: 2; AxialOffset: 1") +
      In("FixtureStockRemainParams.1", "StockType: 1; StockRemainType: 0; StockRemain: 0") +
      In("DynamicHolderCollCtrlParams", R"(CheckWithMachiningSurfacesFlg: true;
      CheckWithInProcessStockFlg: true; ShaftClearance: 0.5; ArborClearance: 1; HolderClearance: 3)");
  const std::string passes =
      R"(CutTolerance: 0.01; CurMachType: 0; MachDirForOneWay: 2; MachiningAreaMode: 1;
      MaxStepoverDistance: 5; ClosedOffsetFlg: false; ParallelMachAngleInYX: 0; FilteringMode: 0;
      MinimumToolpathSegmentLengthInPercOfToolDiameter: 0; FilteringType: 0;
      FilteringThresholdInPercOfToolDiameter: 0; MachineFlatlandsFlg: false; ToolpathOutputType: 4;
      ArcFitFactorFlg: false; ArcFitLinksFlg: false; DistanceFlag: false; SmoothFinalPassFlg: false;
      SmoothLinksFlg: true; SmoothLinkGapSize: 100; ParallelRoughingSmoothConnectionsFlg: false;
      RemoveCornerPegsFlg: true; CornerPegs: 0; FinalContourPassFlg: false;
      ReverseCuttingOrderFlg: false; ProfilePassMachiningOrder: 0; ConventionalFeedRate: 2000;
      AdaptiveFeedRateFlg: false; IntermediateSlicesFeedRateFlg: false;)" +
      In(kMesh, R"(RoughType: 0; Pattern: 0; IntermediateSlicesMachiningOrder: 0;
      SmoothCornersFlg: false; SharedMiscParams.UseMinimumDistanceFlg: false;
      SharedMiscParams.MaintainCuttingDirectionForClosedCutsFlg: true)") +
      In(kArea, R"(DetectThickerThan: 0.1; DepthStep: 4; DepthStepMode: 0; FirstDepthStepFlg: false;
      FinalDepthStepFlg: false; IntermediateSlicesFlg: true; DepthStepModeOfIntermediateSlices: 0;
      DepthStepOfIntermediateSlices: 1; MinDepthStepOfIntermediateSlicesFlg: true;
      MinDepthStepOfIntermediateSlices: 0.2; RestRoughingFlg: false)");
  const std::string links =
      R"(RapidRetractFlg: true; RapidApproachFlg: false; StartPosFlag: false;
      LinkParams.ClearanceType: 0; ClearanceAxis: 2; ClearancePlaneHeightDefinition: 0;
      UseLocalizedClearancePlaneFlg: true; UserDefinedExitFeedDistanceFlg: true;
      ApproachFeedPlaneIncremental: 2; RetractFeedPlaneIncremental: 1.5; AirMoveSafetyDistance: 5;
      RetractPlaneIncremental: 10; FirstEntry.Type: 0; LastExit.Type: 0; FirstEntry.EnabledFlg: true;
      LinkSmoothingFlg: false; ArcFitRapidDistanceFlg: false; ArcFitFeedDistanceFlg: false;
      GapsAlongCut.LargeMoveHandling.Action: 2; LinkBetweenPasses.SmallMoveHandling.Action: 2;
      GapsAlongCut.SmallMoveHandling.Action: 0; LinkBetweenSlices.SmallMoveHandling.Action: 0;
      LinksBetweenToolAxisType: 0; LinksBetweenToolAxisOrientation: 0;
      AllowToolOutsideStockFlg: true; CenterCuttingToolFlg: true; RampFallBackSequence: [3, 1, 2, 4];
      RampType: 1; RampMode: 0; RampAngle: 3; RampLengthPercent: 50; UseMinRampDiameterFlg: true;
      MinRampDiameterPercent: 20; SkipDefaultFallBackSequenceFlg: false;
      RetractAfterMaxDepthFlg: false; FeedDistanceMode: 0; RadialFeedClearance: 0;
      RadialRapidClearance: 0; LinksStartPointsFlg: true; LinksStartPointsShiftDistanceFactor: 50;
      UseDrillPositionsFlg: false; UseLeadOutsFlg: true; LeadOutsRadiusFactor: 50;
      OptimizeLeadAndLinkDistancesFlg: false;)" +
      InEachMove("Entry.EnabledFlg: true",
                 {"GapsAlongCut", "LinkBetweenPasses", "LinkBetweenSlices"});
  // The doubled backslash in an ordinary literal gives the same two characters, a backslash and an
  // "n", as the listing shows for a line break.
  ExpectAllSettings(
      geometry + passes + links +
      "ResearchParametersFlg: true; ResearchProjectSettings: FixturesClearanceHeight = 0\\n"
      "3Plus2ConnectionRetract = 0\\n3Plus2ConnectionApproach = 0\\n");
  // Only the presence of the stock is checked here; its extent is measured in the test of the
  // virtual fixture.
  EXPECT_THAT(Inputs(), UnorderedElementsAre(Pair("MachiningSurfaces", "10 meshes"),
                                             Pair("FixtureSurface", "6 meshes"),
                                             testing::Key("StockDefinition")));
  EXPECT_TRUE(Job().UsesToolAxisLocking());
  EXPECT_FALSE(Job().OutputsContactNormals());
}

TEST_F(ThreePlusTwo, FailsWithoutWhatItNeeds) {
  // Each case spoils one thing, so the message can be traced to it. "six_axis" is unknown, while
  // "four_axis" is known but refused with a text of its own. An empty list of directions fails
  // because the example uses the manual mode; the semi-automatic mode does without directions.
  Check({{.change = R"("roughingType": null)", .failure = "No or unknown threePlusTwoType type"},
         {.root = R"("surface": null)", .failure = "No model specified in jobfile."},
         {.change = R"("multiAxisMachiningType": "six_axis")",
          .failure = "No or unknown multiAxisMachiningType type"},
         {.change = R"("multiAxisMachiningType": "four_axis")",
          .failure = "Four axis is not available for 3+2 roughing."},
         {.change = R"("toolAxisMode": "tilt")",
          .failure = "Missing or unknown toolAxisMode for automatic 3+2"},
         {.change = R"("machiningDirections": [])",
          .failure = "Manual direction mode set but no directions specified"},
         {.change = R"("tolerance": null)", .failure = "Unable to calculate detection limit"},
         {.change = R"("smoothingFilter": true)", .failure = "Invalid/Missing Smoothing mode"}});
}

TEST_F(ThreePlusTwo, WarnsOfEachBadValueInOrderAndKeepsItFromTheEngine) {
  // The warnings must come in the order in which the keys are read. Not every bad value leaves its
  // setting unset: the detection limit falls back to 0.02, a missing optimizeOpenPockets sends
  // ClosedOffsetFlg as true, and a bad axial engagement switches its flag off. A missing
  // passAngle, by contrast, leaves the angle unset.
  Check({{.change =
              R"("optimizeOpenPockets": null, "detectionLimit": 4.99, "restMaterialShadow": null,
              "virtualFixtureHeight": null, "virtualFixtureExtension": null, "holderClearance": -1,
              "passAngle": null, "minimumAxialEngagement": -1, "flatAreaMachining": null,
              "doFinishingPasses": null)",
          .settings =
              In(kArea, "DetectThickerThan: 0.02; MinDepthStepOfIntermediateSlicesFlg: false") +
              R"(ClosedOffsetFlg: true; StockHasUndercutsFlg: false; ParallelMachAngleInYX: -;
              DynamicHolderCollCtrlParams.HolderClearance: -; MachineFlatlandsFlg: -; FinalContourPassFlg: false)",
          .warnings = {MissingText("optimizeOpenPockets"), OutOfBoundsText("detectionLimit"),
                       MissingText("restMaterialShadow"), MissingText("virtualFixtureHeight"),
                       MissingText("virtualFixtureExtension"), OutOfBoundsText("holderClearance"),
                       MissingText("passAngle"), OutOfBoundsText("minimumAxialEngagement"),
                       MissingText("flatAreaMachining"), MissingText("doFinishingPasses")}}});
}

TEST_F(ThreePlusTwo, GivesEachSetItsOwnAllowances) {
  // The first set fills the main machining input and the top-level offsets, 0.1 and 0.2. The sets
  // after it go to numbered blocks counted from 0, so "B" is block 0 and "C" is block 1. "C" has
  // no axial clearance, so its radial one is not sent either, but it keeps its block.
  Check(
      {{.root = Sets({{"A", kMachined, "1", R"("radialClearance": 0.1, "axialClearance": 0.2)"},
                      {"B", kMachined, "2, 3", R"("radialClearance": 0.3, "axialClearance": 0.4)"},
                      {"C", kMachined, "4", R"("radialClearance": 0.5)"}}),
        .settings = In("AdditionalStockRemainParams.0",
                       "StockType: 0; StockRemainType: 1; RadialOffset: 0.3; AxialOffset: 0.4") +
                    In("AdditionalStockRemainParams.1", "StockRemainType: 1; RadialOffset: -") +
                    "RadialOffset: 0.1; AxialOffset: 0.2",
        .warnings = {"Missing clearance values."}}});
  EXPECT_EQ(Inputs()["MachiningSurfaces"], "1 meshes");
  // The order of the meshes has to match the numbered blocks: two faces of "B" first, then one of
  // "C". Otherwise a set would get the allowances of another.
  EXPECT_THAT(Engine().GetInput("AdditionalMachiningSurface").meshes,
              testing::ElementsAre(testing::Property(&zxMeshArray::Size, 2),
                                   testing::Property(&zxMeshArray::Size, 1)));
}

TEST_F(ThreePlusTwo, SearchesForDirections) {
  // The values are chosen near their limits. An increment of 7.5 is sent as 8, a whole number, but
  // 0.5 is rejected instead of being rounded up. A stock to leave of 0.52 passes and 0.51 does
  // not; the example's radial allowance is 0.5.
  const std::string search = R"("searchAngleIncrement": 7.5, "maximumSearchTiltAngle": 60,
      "maxStockToLeave": 0.52, "toolAxisMode": )";
  // The given direction turns with the work plane, (2, 3, 6) to (3, -2, 6), and keeps its length
  // of 7. Without directions the semi-automatic mode becomes 0, the same as automatic. A depth
  // limit of 0 switches the limit off without a warning. With no surface sets there is no
  // clearance to compare with, so the stock to leave stays unset.
  Check({{.change = search + R"("automatic", "limitDirectionDepth": 25)",
          .settings =
              R"(MultipleMachiningDirectionsMode: 0; SearchAngleIncrement: 8; MaxTiltRange: 60;
              MaxStockToLeave: 0.52; MachiningDirectionsForMesh: -; LimitHeightFlg: true;
              LimitHeightMode: 1; LimitHeight: 25)"},
         {.change =
              search +
              R"("semi_automatic", "machiningDirections": [[2, 3, 6]], "limitDirectionDepth": 0)",
          .root = kTurnedWorkPlane,
          .settings = "MultipleMachiningDirectionsMode: 1; SearchAngleIncrement: 8; "
                      "MachiningDirectionsForMesh: [(3, -2, 6)]; LimitHeightFlg: false"},
         {.change = search + R"("semi_automatic", "machiningDirections": null)",
          .settings = "MultipleMachiningDirectionsMode: 0"},
         {.change = R"("toolAxisMode": "automatic", "searchAngleIncrement": 0.5,
              "maximumSearchTiltAngle": 4, "maxStockToLeave": 0.51)",
          .settings = "SearchAngleIncrement: -; MaxTiltRange: -; MaxStockToLeave: -",
          .warnings = {OutOfBoundsText("searchAngleIncrement"), OutOfBoundsText("maxStockToLeave"),
                       OutOfBoundsText("maximumSearchTiltAngle")}},
         {.change = search + R"("automatic")",
          .root = Sets({}),
          .settings = "MaxStockToLeave: -",
          .warnings = {
              "Missing clearance values or tolerance. Max Stock to Leave will not be set"}}});
}

TEST_F(ThreePlusTwo, RetractsToAPlaneOrASphere) {
  // The first three cases keep the example's axes, where "automatic" becomes a plane with a
  // warning. With three axes "automatic" becomes a plane too, but under another warning, and
  // "cylinder" ends the run. A user-defined direction along Y changes ClearanceAxis from 2 to 3.
  Check({{.change = R"("clearanceAreaType": "sphere", "clearanceArea_origin_mode": "automatic")",
          .settings =
              "LinkParams.ClearanceType: 2; ClearanceAxis: 2; UseLocalizedClearancePlaneFlg: -"},
         {.change = R"("clearanceAreaType": "automatic")",
          .settings = "LinkParams.ClearanceType: 0; ClearanceAxis: 2",
          .warnings = {"Missing or invalid clearance area type. Defaulting to plane."}},
         {.change = R"("clearanceArea_orientation_mode": "userDefined",
              "clearanceAreaDirection": [0, 1, 0], "clearanceAreaHeight_mode": "automatic")",
          .settings = "ClearanceAxis: 3; UseLocalizedClearancePlaneFlg: true"},
         {.change = kThreeAxes + R"("clearanceAreaType": "automatic")",
          .settings = "LinkParams.ClearanceType: 0",
          .warnings = {"Clearance Area Type must be planar. Changing it to make it so."}},
         {.change = kThreeAxes + R"("clearanceAreaType": "cylinder")",
          .failure = "Clearance Area Type is not compatible with Machining Type."}});
}

TEST_F(ThreePlusTwo, ShapesAndSmoothsItsPasses) {
  // Switches the filter on and stops after the colon, so each case starts with the mode. Without a
  // mode the run fails, as tested above.
  const std::string filter =
      R"("smoothingFilter": true, "smoothingFilterMaxSpacing": 2, "smoothingFilterMode": )";
  // A parallel pattern turns off the holder's check against the stock in process. A tolerance
  // factor of 0.05 is out of bounds, and 0.5 is sent in its place. In the last case
  // useXFKSmoothing overrides "fitArcs": the output type is 4, the spacing is the initial 1 and
  // not 2, and with a fraction of 0.5 the tolerance is half of the example's 0.01.
  Check({{.change = R"("roughingType": "parallel", "passAngle": 30, "restMaterialShadow": true)",
          .settings =
              In(kMesh,
                 "RoughType: 1; DynamicHolderCollCtrlParams.CheckWithInProcessStockFlg: false") +
              "ParallelMachAngleInYX: 30; StockHasUndercutsFlg: true"},
         {.change = R"("flatAreaMachining": true, "flatMinThickness": 3)",
          .settings = "MachineFlatlandsFlg: true; FlatlandToleranceFactor: 1; MinWidth: 3; "
                      "MaxWidthFlg: false"},
         {.change = filter + R"("fitArcs", "smoothingFilterToleranceFactor": 2)",
          .settings = "ToolpathOutputType: 3; ArcFitPlaneType: 0; ArcFitFactorFlg: true; "
                      "ArcFitLinksFlg: true; ArcFitFactor: 2; DistanceFlag: false"},
         {.change = filter + R"("fitArcs", "smoothingFilterToleranceFactor": 0.05)",
          .settings = "ArcFitFactor: 0.5",
          .warnings = {OutOfBoundsText("smoothingFilterToleranceFactor")}},
         {.change = filter + R"("redistribute")",
          .settings = "ToolpathOutputType: 4; DistanceFlag: true; Distance: 2"},
         {.change = filter + R"("fitArcs", "useXFKSmoothing": true, "smoothingFraction": 0.5,
              "smoothingFilterInitialMaxSpacing": 1)",
          .settings = "ToolpathOutputType: 4; Distance: 1; CutTolerance: 0.005"}});
}

TEST_F(ThreePlusTwo, AddsAFinishingPass) {
  // The text stops before the compensation type, which each case adds. A lead-in radius of 2 is a
  // diameter of 4, and the expected 40 percent makes the tool's diameter 10.
  const std::string finish = R"("doFinishingPasses": true, "maximumFinishingStepover": 0.25,
      "leadInRadius": 2, "leadInSweep": 45, "leadInDistance": 3, "compensationDeltaRadius": 0.125,
      "finishingCompensationType": )";
  // For types that must not reach the engine: the pass is still configured, but type and radius
  // stay unset and one warning tells why.
  const auto uncompensated = [&](const char* type, const char* warning) {
    return Case{.change = kThreeAxes + finish + type,
                .settings = "CompensationType: -; CompensationRadius: -",
                .warnings = {warning}};
  };
  // The first case has no three_axis, so its compensation type 2 is dropped without a warning. The
  // finishing pass also brings back the holder's stock check that the parallel pattern alone turns
  // off. When the finishing keys are missing, the pass gets a spacing of 1 and a compensation
  // radius of 0.5, with a warning for each key.
  Check({{.change = finish + R"(2, "roughingType": "parallel")",
          .settings = In("ProfilePassLeadsParams",
                         "DiameterInPercOfToolDiameter: 40; SweepAngle: 45; ExtensionLength: 3") +
                      "FinalContourPassFlg: true; Spacing: 0.25; CompensationType: -; "
                      "DynamicHolderCollCtrlParams.CheckWithInProcessStockFlg: true"},
         {.change = kThreeAxes + finish + "0",
          .settings = "CompensationType: 0; CompensationRadius: 0.125"},
         {.change = kThreeAxes + finish + "3", .settings = "CompensationType: 3"},
         {.change =
              kThreeAxes +
              R"("doFinishingPasses": true, "finishingCompensationType": 2, "leadInDistance": 0)",
          .settings = "Spacing: 1; CompensationType: 2; CompensationRadius: 0.5; "
                      "ProfilePassLeadsParams.ExtensionLength: -",
          .warnings = {MissingText("maximumFinishingStepover"),
                       MissingText("compensationDeltaRadius"), MissingText("leadInRadius"),
                       MissingText("leadInSweep"), OutOfBoundsText("leadInDistance")}},
         uncompensated("null", "No compensation type provided."),
         uncompensated("1", "Unsupported compensation type."),
         uncompensated("4", "Unsupported compensation type."),
         uncompensated("5", "Unrecognized compensation type.")});
}

TEST_F(ThreePlusTwo, MachinesOneDirectionBetweenTwoHeights) {
  // With one direction the area runs from the top of the stock at 32 down to zLow. A zLow that is
  // no number counts as 0 and is reported twice. Neither a missing nor an "automatic" boundary
  // mode ends the run; both become none, each with its own warning.
  Check({{.change = R"("multiAxisMachiningType": "polar", "zLow": 3)",
          .settings =
              In("MachiningAreaHeightsParams", "HeightsType: 1; StartHeight: 32; EndHeight: 3") +
              "MultipleDirectionsFlg: false; MachiningDirectionsForMesh: -",
          .warnings = {"Missing boundary mode. Defaulting to None."}},
         {.change = kThreeAxes +
                    R"("zLow": "low", "virtualFixtureEnabled": false, "boundaryMode": "automatic")",
          .settings = In("MachiningAreaHeightsParams", "StartHeight: 32; EndHeight: 0"),
          .warnings = {WrongTypeText("zLow"), WrongTypeText("zLow"),
                       "Invalid boundary mode. Defaulting to None."}}});
  // Answers for the three-axis job of the last case; the example itself does lock the tool axis.
  EXPECT_FALSE(Job().UsesToolAxisLocking());
}

TEST_F(ThreePlusTwo, OffsetsASelectedBoundaryOrTheSilhouette) {
  folder.Write("loop", LoopFile());
  // The numbers fit a tool radius of 5. Methods 2 and 1 move the boundary out or in by the radius
  // plus the distance, and the silhouette column is that total with its sign. Offset 3 at the
  // center gives 5 - 2 = 3, "inside" with -3 gives -(5 - 3) = -2, and "outside" with 3 gives 5 + 3
  // = 8. Method 0 uses the distance as it is.
  const struct {
    std::string containment, offset, method, distance, silhouette;
  } rows[] = {{"center", "3", "2", "-2", "3"},   {"center", "-3", "1", "-2", "-3"},
              {"center", "null", "0", "0", "0"}, {"inside", "-3", "1", "-3", "-2"},
              {"outside", "3", "2", "3", "8"},   {"between", "3", "0", "3", "3"}};
  for (const auto& row : rows) {
    const std::string change = kThreeAxes + R"("machiningBoundaryConfinesContactPoints": true,
        "boundaryContainment": ")" +
                               row.containment + R"(", "machiningBoundaryOffset": )" + row.offset;
    std::vector<std::string> warnings;
    // "between" is not a known containment, so it is treated as center and warned of in both
    // boundary modes.
    if (row.containment == "between") warnings = {kNoContainment};
    // The selection comes second on purpose: the curves looked at after this call are those of the
    // last case.
    Check({{.change = change + R"(, "boundaryMode": "silhouette")",
            .settings = "Use2dContainmentFlg: false; SilhouetteContainmentFlg: true; "
                        "SilhouetteContainmentCreationType: 4; SilhouetteStockRemain: " +
                        row.silhouette,
            .warnings = warnings},
           {.change = change + R"(, "boundaryMode": "selection")",
            .root = R"("boundary3dPath": "loop")",
            .settings =
                In(kMesh + ".SharedMiscParams", "Offset2dContainmentMethod: " + row.method +
                                                    "; Offset2dContainmentValue: " + row.distance) +
                "Use2dContainmentFlg: true; SilhouetteContainmentFlg: false",
            .warnings = warnings}});
    EXPECT_THAT(Inputs(), Contains(Pair("2dContainmentCurves", "1 curves")));
  }
  // Without the contact point key the creation type is 2 and not 4.
  Check({{.change = kThreeAxes + R"("boundaryMode": "silhouette")",
          .settings = "SilhouetteContainmentCreationType: 2",
          .warnings = {kNoContainment, MissingText("machiningBoundaryConfinesContactPoints")}}});
}

TEST_F(ThreePlusTwo, PutsTheVirtualFixtureUnderAndAroundTheStock) {
  // One machined set and no avoided one, so that the fixture input holds the virtual fixture alone
  // and its box can be measured.
  const std::string noClamp =
      Sets({{"Model", kMachined, "", R"("radialClearance": 0, "axialClearance": 0)"}});
  // With five axes the stock reaches 10 below its low height.
  Check({{.root = noClamp}});
  ExpectBounds("StockDefinition", {-2, -2, -10}, {102, 62, 32});
  // The fixture stands out 5 beyond the stock on each side, from -2 to -7 and from 102 to 107. Its
  // top is at -1, and its bottom lies 10 below the stock's -10.
  ExpectBounds("FixtureSurface", {-7, -7, -20}, {107, 67, -1});

  Check({{.change = kThreeAxes + R"("virtualFixtureHeight": -4)", .root = noClamp}});
  ExpectBounds("StockDefinition", {-2, -2, 0}, {102, 62, 32});
  // Here the top at -4 is lower than the stock's bottom at 0, so the 10 are counted from the top,
  // which gives -14.
  ExpectBounds("FixtureSurface", {-7, -7, -14}, {107, 67, -4});

  // Rest stock wins over the boundaries, and the fixture's height is one of the work plane.
  folder.Write("rest", shapes::ModelFile().AddFaces({shapes::Plate(10, 20, 30, 60, 3)}).Bytes());
  // The rest surface is a flat plate at height 3, so the stock's box has no thickness. Its sides
  // again grow by 5 for the fixture.
  Check({{.root = noClamp + R"(, "restSurfaces": ["rest"], )" + kTurnedWorkPlane}});
  ExpectBounds("StockDefinition", {10, 20, 3}, {30, 60, 3});
  ExpectBounds("FixtureSurface", {5, 15, -18}, {35, 65, -8});
}

TEST_F(ThreePlusTwo, NeverDropsAVirtualFixtureSilently) {
  // The exception passes through Run instead of being returned as the job's failure, so it has to
  // be caught here and cannot be written as a case.
  EXPECT_THAT([&] { Run("three-plus-two", {.root = R"("stockBoundaries": null)"}); },
              testing::ThrowsMessage<misc::zxException>("Uninitialized bounding box used"));
}

}  // namespace
