/*
 * Checks how the two rotary example jobs, finishing and pocket, turn into engine settings and into
 * the meshes for the part, the stock and the shields. The examples are first compared as they
 * stand, and later tests change single members and look at what moves. Changed members go through
 * the fixture, which runs the job and keeps the engine, so the mesh tests read the engine's inputs
 * after the run. Shields are extra meshes that follow the part's mesh in the same input, so their
 * order matters when they are measured.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "CommonSettings.h"
#include "PocketJobs.h"
#include "StrategyFixture.h"

namespace {

using namespace pocket;
using namespace support;
using testing::Contains;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Pair;
using testing::Pointwise;
using Rotary = StrategyFixture;

std::string InRotary(const std::string& settings) {
  return In("RotaryMachiningBasedTpCalcParams", settings);
}

// The steps block sits inside the rotary block, so the inner name is put on first and the rotary
// one around it.
std::string InSteps(const std::string& settings) {
  return InRotary(In("MachiningAreaRoughingParams", settings));
}

// The size is the arc's diameter as a percentage of the tool's. On the pocket example's cutter, 8
// across, a lead radius of 1 gives 2 / 8 = 25.
std::string TangentialLead(const std::string& block, const std::string& sweep,
                           const std::string& size) {
  return In(block,
            "DefinitionMode: 1; UseWidthLength: false; Type: 1; AxisOrientation: 1; "
            "ArcSweep: " +
                sweep + "; ArcDiaOverToolDia: " + size);
}

// Holds what the two examples have in common. A value that differs belongs in the example's own
// test, such as the depth step, 3 for finishing and 2 for the pocket.
const std::string kBothExamples =
    kCommonSettings + R"(Method: 16; DistanceFlag: false; CurMachType: 0; MachDirForOneWay: 2;
        UseStockFlg: true; StockParams.StockType: 1; FirstEntry.Type: 1; LastExit.Type: 1; )" +
    InRotary(R"(AxialLimitFlg: true; AxialLimitStart: 0; AxialLimitEnd: 50; RadialLimitFlg: true;
        RadialLimitStart: 1; RadialLimitEnd: 15; RotationAxis: (0, 0, 0) along (1, 0, 0);
        MachiningSurfacesOffsets.0.Index: 0)") +
    In("RotaryMachiningContainmentParams", "AdditionalOffset: 0; InvertAreaFlg: false") +
    InSteps("DepthStepMode: 0; AdditionalCutsFlg: false");

TEST_F(Rotary, ConfiguresTheFinishingExample) {
  Check("rotary-finishing", {{}});
  ExpectAllSettings(
      kBothExamples + InSteps("DepthStep: 3") +
      InRotary("MachiningType: 1; MachineBy: 0; MachiningSurfacesOffsets.0.Offset: 0") +
      TangentialLead("LeadInDefaultParams", "90", "75") +
      TangentialLead("LeadOutDefaultParams", "45", "150") +
      InEachMove("Action: 0", {"GapsAlongCut"}) + R"(MaxStepoverDistance: 2; StockRemain: 0;
          LinkBetweenPasses.SmallMoveHandling.Action: 5;
          LinkBetweenSlices.SmallMoveHandling.Action: 4)");
  // The second mesh is the shield at the closed end, handed over together with the part and not as
  // an input of its own.
  EXPECT_THAT(Inputs(), ElementsAre(Pair("RotaryMachiningGeos", "2 meshes"),
                                    Pair("StockDefinition", "1 meshes")));
  EXPECT_TRUE(Job().OutputsContactNormals());
}

TEST_F(Rotary, ConfiguresThePocketExample) {
  Check("rotary-pocket", {{}});
  ExpectAllSettings(
      kBothExamples + InSteps("DepthStep: 2") +
      InRotary(R"(MachiningType: 0; MachineBy: 1; MachiningSurfacesOffsets.0.Offset: 0.5;
          PatternType: 0; OffAxisOffsetEnableFlg: true; OffAxisOffset.Value: 1;
          SmoothCornersFlg: true; SmoothDistanceCorners: 50; SmoothFinalContourFlg: true;
          SmoothDistanceFinalContour: 25; CornerPegParams.IsEnabled: false)") +
      InEachMove("Entry.EnabledFlg: true",
                 {"GapsAlongCut", "LinkBetweenSlices", "LinkBetweenPasses"}) +
      In("LastClosedContours", "LeadInFlg: false; LeadOutFlg: false") +
      In("OpenContours", "LeadInFlg: false; LeadOutFlg: false") +
      R"(MaxStepoverDistance: 4; StockRemain: 0.5; FirstEntry.EnabledFlg: true; RampType: 1;
          RampMode: 0; RampAngle: 3; RampLengthPercent: 62.5; UseMinRampDiameterFlg: true;
          MinRampDiameterPercent: 25; GapsAlongCut.LargeMoveHandling.Action: 1;
          LinkBetweenSlices.SmallMoveHandling.Action: 1;
          LinkBetweenPasses.SmallMoveHandling.Action: 1; GapsAlongCut.SmallMoveHandling.Action: 4)");
  EXPECT_FALSE(Job().OutputsContactNormals());
}

TEST_F(Rotary, TakesTheHigherEndAsTheUpperLimitAndMakesRoomForAnApproach) {
  const std::string reversed = R"("frontHeight_value": 10, "backHeight_value": 50, )";
  const std::string room = R"("cutterDiameter": 10, "approachFromOutsideOffset": 2, )";
  const auto limits = [](const std::string& start, const std::string& end) {
    return "AxialLimitFlg: true; AxialLimitStart: " + start + "; AxialLimitEnd: " + end;
  };
  // The front is at 50 and the back at 0, unless a row swaps them. The approach moves the limit on
  // its own side outwards by 13, which is 1.1 times the diameter of 10 plus the offset of 2. So
  // the front gives 50 + 13 = 63, but when it is the lower end it gives 10 - 13 = -3. With one end
  // missing the other limit still holds, and the flag stays unset when both are missing.
  Check("rotary-finishing",
        {{.change = room + R"("approachFromOutsideFront": true)", .settings = limits("0", "63")},
         {.change = room + R"("approachFromOutsideBack": true)", .settings = limits("-13", "50")},
         {.change = reversed + room + R"("approachFromOutsideFront": true)",
          .settings = limits("-3", "50")},
         {.change = reversed + room + R"("approachFromOutsideBack": true)",
          .settings = limits("10", "63")},
         {.change = R"("backHeight_value": null)", .settings = limits("-", "50")},
         {.change = R"("frontHeight_value": null)", .settings = limits("0", "-")},
         {.change = R"("frontHeight_value": "", "backHeight_value": null, "radialStockLow": null)",
          .settings = "AxialLimitFlg: -; RadialLimitFlg: true; RadialLimitStart: -"},
         {.change = R"("radialStockLow": null, "radialStockHigh": null)",
          .settings = "RadialLimitFlg: -"}});
}

TEST_F(Rotary, ReadsTheKeysOfBothStrategies) {
  const std::string noApproach = MissingText("approachFromOutsideFront");
  const std::string noLinks = MissingText("allowLinksOutsideBack");
  const std::string noLevels = MissingText("linkByZLevel");
  // The cone angle changes its sign on the way to the engine. The engagement becomes a share of
  // the stepdown, 0.75 / 3 = 25 percent, and 3.5 fails the job because it exceeds 3. With a
  // stepdown of 0 there is nothing to compare it with, so the same 3.5 passes with just the
  // stepdown's warning. Keep the two outcomes apart: a failure ends the job, a warning leaves the
  // setting unset.
  Check(
      "rotary-finishing",
      {{.change = R"("coneAngle": 30)", .settings = "ConeAngleFlg: true; ConeAngleValue: -30"},
       {.change = R"("coneAngle": 90)", .failure = OutOfBoundsText("coneAngle")},
       {.change = R"("coneAngle": "30")", .failure = WrongTypeText("coneAngle")},
       {.change = R"("shortContourThreshold": 2, "maxGapSize": 3)",
        .settings = InRotary("SmallContourThresholdValue: 2") +
                    "AllowSmallGapFlg: true; AllowSmallGapSize.Value: 3"},
       {.change = R"("shortContourThreshold": "", "maxGapSize": -1)",
        .settings = InRotary("SmallContourThresholdValue: -") + "AllowSmallGapFlg: -",
        .warnings = {"Not a number.", "Value out of bounds."}},
       {.change = R"("minimumAxialEngagement": 0.75, "flatAreaMachining": true)",
        .settings = InSteps("DepthStepMode: 1; DepthStepPercentage: 25; AdditionalCutsFlg: true")},
       {.change = R"("minimumAxialEngagement": 3.5)",
        .failure = "Invalid Minimum Axial Engagement."},
       {.change = R"("maximumStepdown": 0, "minimumAxialEngagement": 3.5)",
        .settings = InSteps("DepthStep: -; DepthStepMode: -; AdditionalCutsFlg: -"),
        .warnings = {OutOfBoundsText("maximumStepdown")}},
       {.change = R"("radialStockToLeave": null, "transitionType": 3)",
        .settings = "StockRemain: -",
        .warnings = {MissingText("radialStockToLeave")}},
       // The limits, the stock and the shields each ask for the flags they need.
       {.change = R"("approachFromOutsideFront": null, "allowLinksOutsideBack": null,
                       "linkByZLevel": null)",
        .settings = InRotary("MachineBy: -; AxialLimitEnd: 50"),
        .warnings = {noApproach, noLinks, noApproach, noLevels, noLinks}}});

  // The job names the curve file by this relative name, so it has to be in the folder before the
  // job runs.
  folder.Write("loop.xbsrf", LoopFile());
  Check(
      "rotary-finishing",
      {{.change = R"("machiningBoundaryOffset": -2, "invertMachiningBoundary": true)",
        .root = R"("boundary3dPath": "loop.xbsrf")",
        .settings = In("RotaryMachiningContainmentParams",
                       "EnableContainmentFlg: true; AdditionalOffset: -2; InvertAreaFlg: true")}});
}

TEST_F(Rotary, ReadsTheKeysOfThePocket) {
  const std::string sharp = InRotary("SmoothCornersFlg: false; SmoothFinalContourFlg: false");
  // An offset of 4, the cutter's radius, still passes, and 4.5 does not. Smoothing needs both the
  // stepover and the corner radius, so losing either one turns off the final contour's smoothing
  // too, while losing the final radius leaves the corners smooth. An entry lead reaches the open
  // contours alone, but an exit lead reaches the last closed ones as well.
  Check("rotary-pocket",
        {{.change = R"("rotaryType": "offset_and_spiral", "yOffset": 4, "removeCusps": true)",
          .settings = InRotary("PatternType: 1; OffAxisOffset.Value: 4") +
                      In("CornerPegParams", "IsEnabled: true; CornerPegType: 0")},
         {.change = R"("rotaryType": "spiral", "yOffset": 4.5, "stepover": 0)",
          .settings = sharp + InRotary("PatternType: -; OffAxisOffsetEnableFlg: false; "
                                       "OffAxisOffset.Value: -"),
          .warnings = {"Missing or unknown rotary type.", OutOfBoundsText("yOffset"),
                       OutOfBoundsText("stepover")}},
         {.change = R"("minimumCuttingRadius": null)", .settings = sharp},
         {.change = R"("minimumFinalCuttingRadius": null)",
          .settings = InRotary("SmoothCornersFlg: true; SmoothFinalContourFlg: -")},
         {.change = R"("minimumCuttingRadius": 5)",
          .failure = OutOfBoundsText("minimumCuttingRadius")},
         {.change = R"("minimumFinalCuttingRadius": 3)",
          .failure = OutOfBoundsText("minimumFinalCuttingRadius")},
         {.change = R"("useEntry": true, "leadInRadius": 1, "leadInSweep": 30,
                       "useExit": true, "leadOutRadius": 2, "leadOutSweep": 60)",
          .settings =
              In("LastClosedContours", "LeadInFlg: false; LeadInParams.Type: -; LeadOutFlg: true") +
              In("OpenContours", "LeadInFlg: true; LeadOutFlg: true") +
              TangentialLead("OpenContours.LeadInParams", "30", "25") +
              TangentialLead("OpenContours.LeadOutParams", "60", "50") +
              TangentialLead("LastClosedContours.LeadOutParams", "60", "50")}});
}

// Where a cylinder about the rotary axis starts and ends, and its radius.
using Drum = std::vector<double>;

// Measures in work plane coordinates. For a turned job the points are still in the model's, so
// they go through the same mapping as kTurnedWorkPlane, and one set of expected numbers serves
// both cases. The starting ends are far outside the mesh so that the first point replaces them.
Drum Measure(const cadcam::zxMesh& mesh, bool turned) {
  Drum drum{1e9, -1e9, 0};
  for (const cadcam::zxPoint3d& p : mesh.GetPoints()) {
    const cadcam::zxPoint3d q = turned ? cadcam::zxPoint3d(p.y + 5, 6 - p.x, p.z + 7) : p;
    drum = {std::min(drum[0], q.x), std::max(drum[1], q.x),
            std::max(drum[2], std::hypot(q.y, q.z))};
  }
  return drum;
}

// In the example the cutter's radius is 4, and stock to leave, tolerance and shaft clearance add up
// to 1.51.
TEST_F(Rotary, PutsShieldsBeyondClosedEndsAndStockOverThem) {
  struct Row {
    std::string change;
    Drum stock;
    std::vector<Drum> shields;
  };
  // A shield starts at the closed end plus the cutter's radius and the 1.51, and is 4 thick: from
  // -5.51 to -9.51. The stock then runs twice as far, to -19.02, so that it covers the shield. An
  // end approached from outside keeps its stock at the limit, while its shield moves out to 50 +
  // 8.8 + 1.51 = 60.31, with 8.8 being 1.1 times the diameter. Without a clearance or a tolerance
  // there is no shield, and the stock isn't lengthened.
  const std::vector<Row> rows{
      {R"("allowLinksOutsideBack": true)", {0, 50, 15}, {}},
      {"", {-19.02, 50, 15}, {{-9.51, -5.51, 14.51}}},
      {R"("frontHeight_value": 10, "backHeight_value": 50)",
       {10, 69.02, 15},
       {{55.51, 59.51, 14.51}}},
      {R"("approachFromOutsideBack": true)", {0, 50, 15}, {{-14.31, -10.31, 14.51}}},
      {R"("allowLinksOutsideFront": false, "approachFromOutsideFront": true)",
       {-19.02, 50, 15},
       {{-9.51, -5.51, 14.51}, {60.31, 64.31, 14.51}}},
      {R"("shoulderClearance": 3, "shieldGapOffset": 1, "shieldRadiusOffset": 2)",
       {-25.02, 50, 15},
       {{-12.51, -8.51, 16.51}}},
      {R"("shaftClearance": null)", {0, 50, 15}, {}},
      {R"("tolerance": null)", {0, 50, 15}, {}}};
  for (const bool turned : {false, true}) {
    for (const Row& row : rows) {
      SCOPED_TRACE(row.change + (turned ? " on the turned work plane" : ""));
      ASSERT_EQ(Run("rotary-pocket", {row.change, turned ? kTurnedWorkPlane : ""}), "");
      const zxMeshArray stock = Engine().GetInput("StockDefinition").AllMeshes();
      // Stops here on a wrong count, since the next line reads the first mesh without looking.
      ASSERT_EQ(stock.Size(), 1u);
      EXPECT_THAT(Measure(*stock.begin(), turned), Pointwise(DoubleNear(1e-9), row.stock));

      const zxMeshArray surfaces = Engine().GetInput("RotaryMachiningGeos").AllMeshes();
      // The part's mesh comes first, so the loop steps forward before it reads. This count keeps
      // it from stepping past the last shield.
      ASSERT_EQ(surfaces.Size(), 1 + row.shields.size());
      auto shield = surfaces.begin();
      for (const Drum& expected : row.shields)
        EXPECT_THAT(Measure(*++shield, turned), Pointwise(DoubleNear(1e-9), expected));
    }
  }
}

TEST_F(Rotary, MeshesTheStockToTheSurfaceToleranceAndTurnsItsNormalsWithIt) {
  Check("rotary-finishing", {{.change = R"("radialStockHigh": 10, "surfaceTolerance": 0.01)",
                              .root = kTurnedWorkPlane}});
  // A tube has two cap centres and two rings, so 70 segments give 2 + 2 * 70 = 142 vertices. Each
  // segment has one triangle in either cap and two on the side, 4 * 70 = 280.
  EXPECT_THAT(host.debug,
              IsSupersetOf({"Stock mesh vertex count: 142", "Stock mesh triangle count: 280"}));
  // The mesh is copied, so the reference to its points stays valid after this statement.
  const cadcam::zxMesh bar = *Engine().GetInput("StockDefinition").AllMeshes().begin();
  const auto& points = bar.GetPoints();
  for (const cadcam::zxTriangle& triangle : bar.GetTriangles()) {
    const auto [a, b, c] = triangle.vertices;
    // Normals are stored at the length of the cross product, not at length 1. Working them out
    // again from the turned points shows up any normal that was left in its old direction. The
    // squared bound allows a difference of 1e-9.
    const cadcam::zxPoint3d area = Cross(points[b] - points[a], points[c] - points[a]);
    EXPECT_LT((triangle.normal - area).SquaredLength(), 1e-18);
  }
}

TEST_F(Rotary, MakesNoStockWithoutBothEndsAndARadius) {
  // A radius of 0 counts as none. The single remaining mesh is the part, so no shield is made
  // either.
  for (const char* change : {R"("radialStockHigh": 0, "allowLinksOutsideBack": true)",
                             R"("radialStockHigh": null)", R"("backHeight_value": null)"}) {
    Check("rotary-finishing", {{.change = change, .settings = "UseStockFlg: -"}});
    EXPECT_THAT(Inputs(), ElementsAre(Pair("RotaryMachiningGeos", "1 meshes")));
    EXPECT_THAT(host.debug, Contains("Unable to configure stock from distances - parameters not "
                                     "specified. Using defaults."));
  }
  // Unlike a missing distance, a tolerance that can't be met fails the job. Around a radius of 15
  // even a million segments stand off by 7.4e-11.
  Check("rotary-finishing", {{.change = R"("surfaceTolerance": 1e-11)",
                              .failure = OutOfBoundsText("surfaceTolerance")}});
}

}  // namespace
