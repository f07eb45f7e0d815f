/*
 * Checks how the settings shared by several strategies follow from the keys of a job. Each test
 * hands Check an example job and a list of cases; a case changes some keys and names the engine
 * settings, warnings or failure that must come of it. A dash stands for a setting that is not
 * sent. Questions about inputs or host messages after a Check concern the last case it ran, so
 * they have to follow it directly.
 */
#include <gmock/gmock.h>

#include "PocketJobs.h"
#include "StrategyFixture.h"

namespace {

using namespace pocket;
using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;
using BasicSet = StrategyFixture;

TEST_F(BasicSet, SetsTheSpindleTheDirectionAndTheClearances) {
  // A null speed is listed without a warning, while 0 is out of bounds and brings one. Zero is
  // allowed as a clearance, but -1 is not. A one-way direction is sent only for linkDirection 1;
  // an unknown direction leaves the machining type unset as well.
  Check("rotary-finishing",
        {{.change = R"("tool_spindleSpeed": null, "allowRapidRetract": null, "stepover": null)",
          .settings = "SpindleSpeed: -; RapidRetractFlg: -; MaxStepoverDistance: -"},
         {.change = R"("tool_spindleSpeed": 0, "tool_clockwise": null)",
          .settings = "SpindleSpeed: -; SpindleDirection: -",
          .warnings = {"Value out of bounds.", MissingText("tool_clockwise")}},
         {.change = R"("tool_clockwise": false, "allowRapidRetract": false)",
          .settings = "SpindleDirection: 1; RapidRetractFlg: false"},
         {.change = R"("linkDirection": 1)", .settings = "CurMachType: 0; MachDirForOneWay: 3"},
         {.change = R"("linkDirection": 2)", .settings = "CurMachType: 1; MachDirForOneWay: -"},
         {.change = R"("linkDirection": 3)",
          .settings = "CurMachType: -",
          .warnings = {"No or unknown machining direction set. Using default direction."}},
         {.change = R"("shoulderClearance": null, "shaftClearance": 0, "holderClearance": -1)",
          .settings = "ToolShaftUpperClearance: -; ArborUpperClearance: 0; HolderUpperClearance: -",
          .warnings = {MissingText("shoulderClearance"), OutOfBoundsText("holderClearance")}}});
}

TEST_F(BasicSet, PrefersTheSpiralToCuttingBothWays) {
  // Both rows end with type 2, the spiral. Only linkDirection 2 conflicts with it and brings a
  // warning; linkDirection 1 still supplies the one-way direction.
  Check("three-plus-two",
        {{.change = R"("spiral": true, "linkDirection": 1, "linkByZLevel": true)",
          .settings = "CurMachType: 2; MachDirForOneWay: 3; MachiningAreaMode: 0"},
         {.change = R"("spiral": true, "linkDirection": 2, "linkByZLevel": false)",
          .settings = "CurMachType: 2; MachDirForOneWay: -; MachiningAreaMode: 1",
          .warnings = {"Spiral and both-ways can't be used together, using spiral."}}});
}

TEST_F(BasicSet, SharesTheToleranceWithTheSmoothingFilter) {
  // The text ends in a comma, so each case must add at least one more key after it.
  const std::string limits = R"("smoothingFilterMaxSpacing": 2, "smoothingFilterMaxAngle": 4,
      "smoothingFilterInitialMaxSpacing": 3, "allowLinksOutsideBack": true, )";
  const std::string both = limits + R"("smoothingFilter": true, "useXFKSmoothing": true, )";
  const std::string unlimited =
      "DistanceFlag: false; Distance: -; MaxAngleChangeFlg: false; MaxAngleChange: -; ";
  const std::string refused = OutOfBoundsText("smoothingFraction");
  // The tolerance is reduced only when the filter and useXFKSmoothing are both on: 0.01 * (1 -
  // 0.25) = 0.0075. The spacing then comes from the initial maximum, 3, instead of 2. With
  // useXFKSmoothing alone neither limit is sent, and a fraction of 1 is refused, which leaves the
  // tolerance whole. Limits of 0 switch their flags off even with the filter on.
  Check("rotary-finishing",
        {{.change = limits + R"("useXFKSmoothing": true, "smoothingFraction": 0.25)",
          .settings = unlimited + "CutTolerance: 0.01"},
         {.change = limits + R"("smoothingFilter": true, "smoothingFraction": 0.25)",
          .settings = "DistanceFlag: true; Distance: 2; MaxAngleChangeFlg: true; "
                      "MaxAngleChange: 4; CutTolerance: 0.01"},
         {.change = both + R"("smoothingFraction": 0.25)",
          .settings = "Distance: 3; CutTolerance: 0.0075"},
         // Once for the engine, and once for the length of the stock.
         {.change = both + R"("smoothingFraction": 1)",
          .settings = "CutTolerance: 0.01",
          .warnings = {refused, refused}},
         {.change = R"("smoothingFilter": true, "smoothingFilterMaxSpacing": 0,
                       "smoothingFilterMaxAngle": 0)",
          .settings = unlimited}});
}

TEST_F(BasicSet, AsksForTheSizesThatEachRampNeeds) {
  CheckWords("rotary-pocket", "rampType", "RampType",
             {{"automatic", 0}, {"helix", 1}, {"zigzag", 2}, {"line", 3}, {"profile", 4}});

  const std::string angle = "No Ramping Angle. Using default.";
  const std::string length = "No Ramp Length/Diameter. Using default.";
  const std::string minimum = "No Minimum Ramp Diameter. Using default.";
  // Ends with an open rampType key, so each case adds only the word.
  const std::string bare = R"("maximumRampAngle": null, "helicalRampDiameter": null,
      "minimumRampDiameter": null, "rampTaperAngle": 2, "rampType": )";
  const std::string cone = "TriangleMeshBasedTpCalcParams.ConeAngle: ";
  const std::string off = InEachMove("Entry.EnabledFlg: false",
                                     {"GapsAlongCut", "LinkBetweenSlices", "LinkBetweenPasses"}) +
                          "FirstEntry.EnabledFlg: false; RampType: -; RampAngle: -";
  // With the sizes missing, each ramp warns only of those it needs: three for a helix or a zigzag,
  // the angle and the minimum for a profile, the angle for a line, and none for automatic. The
  // taper of 2 is sent for automatic and helix only. An unknown word leaves the entry unset,
  // whereas plunge and disabled switch it off. The percentages are shares of 8: a length of 3
  // gives 37.5 and a minimum of 1 gives 12.5. Where a diameter is given too, it wins over the
  // length.
  Check("rotary-pocket",
        {{.change = bare + R"("automatic")", .settings = cone + "2; RampMode: -"},
         {.change = bare + R"("helix")",
          .settings = cone + "2; UseMinRampDiameterFlg: -",
          .warnings = {angle, length, minimum}},
         {.change = bare + R"("zigzag")",
          .settings = cone + "-",
          .warnings = {angle, length, minimum}},
         {.change = bare + R"("profile")", .settings = cone + "-", .warnings = {angle, minimum}},
         {.change = bare + R"("line")", .settings = cone + "-", .warnings = {angle}},
         {.change = R"("rampType": "plunge")", .settings = off},
         {.change = R"("rampType": "disabled")", .settings = off},
         {.change = R"("rampType": "steep")",
          .settings = "FirstEntry.EnabledFlg: -; RampType: -",
          .warnings = {"Unknown or no rampType specified. Using default settings."}},
         {.change = R"("helicalRampDiameter": null, "maximumRampLength": 3,
                       "minimumRampDiameter": null, "minimumRampLength": 1)",
          .settings = "RampLengthPercent: 37.5; MinRampDiameterPercent: 12.5"},
         {.change = R"("maximumRampLength": 3, "minimumRampLength": 1)",
          .settings = "RampLengthPercent: 62.5; MinRampDiameterPercent: 25",
          .warnings = {"Both helical ramp diameter and maximum ramp length provided. Using helical "
                       "ramp diameter.",
                       "Both minimum helical ramp diameter and minimum ramp length provided. Using "
                       "minimum helical ramp diameter."}}});
}

TEST_F(BasicSet, GivesTheEntryPositionInTheWorkPlane) {
  // The point is turned into the coordinates of the work plane: (1, 2, 3) becomes (2 + 5, 6 - 1, 3
  // + 7). A point of two numbers costs only the entry position, not the job.
  Check("geodesic", {{.change = R"("entryPosition": [1, 2, 3])",
                      .root = kTurnedWorkPlane,
                      .settings = "StartPosFlag: true; StartPosition: (7, 5, 10)"},
                     {.change = R"("entryPosition": [1, 2])",
                      .settings = "StartPosFlag: false; StartPosition: -",
                      .warnings = {WrongTypeText("entryPosition", "Point is not 3d.")}}});
}

TEST_F(BasicSet, TakesTheStockFromAllRestSurfaces) {
  const std::string stockOn = "UseStockFlg: true; StockParams.StockType: 1";
  for (const char* example : {"rotary-finishing", "deburr"}) {
    // One bound is checked from each model, so the test fails if either file is left out of the
    // stock.
    Check(example, {{.root = R"("restSurfaces": ["models/pawn.xbsrf", "models/mouse.xbsrf"])",
                     .settings = stockOn}});
    EXPECT_NEAR(BoundsOf("StockDefinition").min.z, -14, 1) << "the foot of the pawn";
    EXPECT_NEAR(BoundsOf("StockDefinition").max.x, 90, 1e-4) << "the nose of the mouse";

    // A single path is refused even though the file exists. An empty array is accepted and still
    // switches the stock on, but sends no surfaces; the check below reads the inputs of this last
    // case.
    Check(example, {{.root = R"("restSurfaces": "models/pawn.xbsrf")",
                     .failure = WrongTypeText("restSurfaces", "Not an array.")},
                    {.root = R"("restSurfaces": [])", .settings = stockOn}});
    EXPECT_FALSE(Inputs().contains("StockDefinition"));
  }
}

TEST_F(BasicSet, ClosesOpenBoundaryCurves) {
  const Case boundary{.root = R"("boundary3dPath": "boundary.xbsrf")"};
  // The file has to be there before the job runs. It is written again under the same name further
  // down, so one case serves both runs.
  folder.Write("boundary.xbsrf", LoopFile());
  Check("rotary-finishing", {boundary});
  EXPECT_THAT(host.infos, IsEmpty());

  // The first curve is open and gets closed. The second has only two points, so closing it would
  // just run back along itself, and it stays open. The third ends 0.001 from its start and counts
  // as closed. The message comes once for the whole set.
  folder.Write("boundary.xbsrf", CurveFile({{{0, 0, 0}, {9, 0, 0}, {9, 9, 0}},
                                            {{0, 0, 1}, {9, 0, 1}},
                                            {{0, 0, 2}, {9, 0, 2}, {9, 9, 2}, {0, 1e-3, 2}}}));
  Check("rotary-finishing", {boundary});
  EXPECT_THAT(host.infos, ElementsAre("Open boundary curves were automatically closed."));
  std::vector<bool> closed;
  const zxCurvArray curves = *Engine().GetInput("RotaryMachiningGeos").curves;
  for (const zxCurve& curve : curves) closed.push_back(curve.IsClosed());
  EXPECT_THAT(closed, ElementsAre(true, false, true));
}

}  // namespace
