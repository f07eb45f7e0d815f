/*
 * Runs the geodesic strategy on its example job, mostly with a few keys altered, and compares the
 * resulting engine settings, inputs, warnings or failure with what is expected. A row alters the
 * strategy's own keys through its change and keys beside them, such as the surface file or the
 * sets, through its root. A dash in the expected settings stands for one that the strategy leaves
 * unwritten. Inputs(), Engine() and Job() are read after a Check and then describe its last row,
 * so the order of rows matters wherever expectations follow.
 */
#include <gmock/gmock.h>

#include "CommonSettings.h"
#include "PocketJobs.h"
#include "StrategyFixture.h"
#include "strategies/zxiStrategyBase.h"

namespace {

using namespace pocket;
using namespace support;
using testing::Contains;
using testing::ElementsAre;
using testing::Key;
using testing::Pair;
using testing::SizeIs;
using testing::StartsWith;
using Geodesic = StrategyFixture;

// The results of these helpers are joined with + and nothing in between, while plain text placed
// before one of them has to end in its own "; ".
std::string InMesh(const std::string& settings) {
  return In("TriangleMeshBasedTpCalcParams", settings);
}
std::string InAxis(const std::string& settings) { return In("ToolAxisControlParams", settings); }
std::string InCheck(const std::string& settings) { return In("Operations.0", settings); }

// Yields six settings, one for cutting and one for links for each of three tool parts, all with
// the same value. They sit two levels deep, in the first custom stock entry of the first
// operation, hence the nested helpers.
std::string ShaftAndHolder(const std::string& checked) {
  std::string settings;
  for (const std::string part : {"CheckToolShaft", "CheckArbor", "CheckHolder"})
    settings += part + ": " + checked + "; " + part + "ForLinks: " + checked + "; ";
  return InCheck(In("CustomStockParams.0", settings));
}

// The cut order is named here because a blend without one draws the warning expected in
// ReadsTheKeysOfThePasses.
const std::string kBlend =
    R"("geodesicMode": "blend", "smoothStepovers": false, "cutOrder": "standard")";
// Driving along curves reads both of these keys. The last row of ReadsTheKeysOfThePasses leaves
// them out in medial axis mode and expects a warning for each.
const std::string kAlongCurves = R"("extendCurveToBoundary": true, "propagationDirection": "both")";
// Needs an "edgesPath" in the root as well, or the run fails because there are no drive curves to
// read.
const std::string kUserCurves = kAlongCurves + R"(, "geodesicDriveMode": "user_curves")";
// Ends in a comma, so another root key, such as the result of Sets, has to follow.
const std::string kOnTheBlock = R"("surface": "models/pocket.xbsrf", )";
// A touch set on face 1. Its clearance of 0.25 differs from the other clearances used with it, so
// a test can tell from the value where this set ended up.
const Set kFloor{"Drive", kMachined, "1", R"("clearance": 0.25)"};

TEST_F(Geodesic, ConfiguresItsExample) {
  Check("geodesic", {{}});
  // The example checks collisions with operation 0 alone. The other three are expected to be
  // switched off explicitly rather than left unwritten.
  std::string otherChecks;
  for (const char* check : {"Operations.1", "Operations.2", "Operations.3"})
    otherChecks += In(check, "EnabledFlg: false; ExtendToolToInfinityFlg: false");
  // Other tests name just the settings they are about, whereas this is the full list for the
  // unaltered example. A setting that the strategy newly writes for it belongs here too.
  ExpectAllSettings(
      kCommonSettings + R"(ResearchProjectSettings: at.enable = true; ResearchParametersFlg: true;
          Method: 17; DistanceFlag: false; LinkParams.ClearanceType: 3; StartMargin: 0;
          AngleRangeFlg: false; SynchronizePointsFlg: false; ContourStartExtraLength.Value: 0;
          ContourEndExtraLength.Value: 0; FillHolesFlg: true; NoCutsInHolesFlg: false;
          ExtendMeshBoundaryFlg: false; StockRemain: 0.1; CuttingAreaType: 0; RadiusFitFlg: true;
          AddMedialAxisToCutsFlg: false; MedialAxisToCutsMode: 0; MachiningAreaMode: 0;
          ReverseCutsFlg: false; MaxStepoverDistance: 2; StartPosFlag: false;
          StartPositionOffsetType: 0; StartPositionShiftValue: 0; CurMachType: 2;
          MachDirForOneWay: 2; SpiralMachType: 2; SpiralMachBlendDistance: 6;
          SpiralCloseFirstContourFlg: true; SpiralCloseLastContourFlg: true;

          FirstEntry.EnabledFlg: true; FirstEntry.Type: 0; LastExit.EnabledFlg: false;
          LinkSmoothingFlg: false; ArcFitRapidDistanceFlg: false; ArcFitFeedDistanceFlg: false;
          CheckLinkMovesFlg: true; TrimContourForSafeRetractFlg: true;
          ReportRemainingCollisionsFlg: true; )" +
      InMesh(R"(OutputPatternFlg: false; GeodesicFullType: 1; TrimCutsFlg: false;
          GuideCurveToContainmentTolerance: 0.02; CreateFinalPathFlg: false; GeodesicType: 0;
          GeodesicDriveInputType: 1; MachineOnOppositeSiteFlg: false; GeodesicStepover: 1;
          GeodesicContainmentType: 0; GeodesicOffsetDir: 0; ProjectionDirectionContainmentType: 0;
          SharedMiscParams.UseMinimumDistanceFlg: false; SharedMiscParams.DeviationFactor: 1;
          SharedMiscParams.Offset2dContainmentMethod: 0)") +
      InAxis(R"(CurOutputType: 0; TiltAngleFixed: 0; TiltStrategy: 1; SideTiltBy: 0;
          CurSideTiltDefType: 2; LeadAngle: 10; SideTiltAngle: 5; CommonDirectionFlg: false;
          LimitsFlg: false; WOrtAngleLimitFlg: false; RunTool: false)") +
      In("TiltRelativeToCutDirParams", R"(AllowFlipSideDirFlg: false; GradualLeadAngleChange: 0;
          GradualSideTiltAngleChange: 0; AlignToolAxisToPlanarSurfEdgesFlg: false;
          ImproveSideTiltForTwistedSurfsFlg: false)") +
      InCheck(R"(EnabledFlg: true; UseCustomStockFlag: true; CustomStockTolerance: 0.01;
          Strategy: 3; CollLeaveOutPntsType: 0; ExtendToolToInfinityFlg: false)") +
      In("CustomStockParams.0", R"(StatusFlg: true; StockToLeave: 0.1; CheckToolTip: true;
          CheckTipRadius: true; CustomToolPartsForLinksFlag: true; CheckToolTipForLinks: true;
          CheckTipRadiusForLinks: true)") +
      ShaftAndHolder("true") + otherChecks +
      In("LeadInDefaultParams",
         "Type: 14; ArcRadius: 3; AutomaticArcAxisOrientation: 5; MinArcRadius: 1.5") +
      InEachMove("Entry.EnabledFlg: true; Exit.EnabledFlg: false",
                 {"GapsAlongCut", "LinkBetweenSlices", "LinkBetweenPasses"}) +
      InEachMove("Action: 12", {"LinkBetweenPasses"}) +
      In("GapsAlongCut", "GapSize: 12; SmallMoveHandling.Action: 0; LargeMoveHandling.Action: 12") +
      In("LinkBetweenSlices",
         "GapSize: 12; SmallMoveHandling.Action: 0; LargeMoveHandling.Action: 12"));
  // ElementsAre also rules out further inputs, such as the DriveCurves, TiltCurve or
  // UserDefinedContainment that other modes add.
  EXPECT_THAT(Inputs(), ElementsAre(Pair("CollCtrlOpCustomStockMeshGroup1", "1 meshes"),
                                    Pair("MachiningSurfaces", "1 meshes")));
}

TEST_F(Geodesic, FailsOnACollisionAndExplainsTheEnginesErrors) {
  Check("geodesic", {{}});
  // Hands a report with the given number of collisions to the job and returns the text of the
  // failure, which is empty when the report is accepted.
  const auto outcome = [&](int collisions) {
    return FailureOf(
        [&] { Job().CheckCalculationReport(zxGeoLib::zxCollisionsReport(collisions)); });
  };
  EXPECT_EQ(outcome(0), "");
  EXPECT_EQ(outcome(2), "Detected collisions.");
  // Both calls above share this list, so its single entry also shows that the report with 0
  // collisions told the host nothing.
  EXPECT_THAT(host.errors, ElementsAre(HostError{1, "Detected collisions."}));

  // Only the start of each text is compared, which leaves the rest of the wording free to change.
  // The kind matters as much: these codes must reach the user as user errors.
  for (const auto& [code, start] : {std::pair{8566, "A problem was encountered with one or more"},
                                    {10538, "Unable to calculate geodesic toolpath"},
                                    {8511, "Geodesic was not able"}}) {
    EXPECT_EQ(Job().MapErrorCode(code).GetKind(), zxiErrorTranslation::Kind::UserError);
    EXPECT_THAT(Job().MapErrorCode(code).GetMessage().to_utf8(), StartsWith(start));
  }
}

TEST_F(Geodesic, FailsWithoutWhatItCannotGuess) {
  const std::string nothing = "No machining surfaces provided.";
  const std::string onlyAvoided = Sets({{"Drive", kAvoided, "1"}});
  // These rows end the run, unlike most unusable keys in the later tests, which draw a warning and
  // go on. Mode words are matched with their case, so "Blend" fails where "blend" works. The sets
  // must contain exactly one touch set: two are refused, and a set that is only avoided counts as
  // none, with or without computing on surfaces.
  Check(
      "geodesic",
      {{.change = R"("geodesicMode": "Blend")", .failure = "No valid geodesic type found."},
       {.change = R"("geodesicDriveMode": null)", .failure = "No valid geodesic drive mode found."},
       {.change = R"("tolerance": null)", .failure = "No tolerance specified."},
       {.change = R"("numberOfStepovers": 0)", .failure = OutOfBoundsText("numberOfStepovers")},
       {.change = R"("stepover": 0)", .failure = OutOfBoundsText("stepover")},
       {.change = kUserCurves, .failure = "Error reading drive curves."},
       {.root = R"("thicknessgroups": null)", .failure = "No thickness sets were found"},
       {.root = kOnTheBlock + Sets({kFloor, {"Walls", kMachined, "2"}}),
        .failure = "Multiple touch sets provided."},
       {.root = onlyAvoided, .failure = nothing},
       {.change = R"("computeOnSurfaces": true)", .root = onlyAvoided, .failure = nothing}});
}

TEST_F(Geodesic, ComputesOnSurfacesUnlessTheyAreMixedWithMeshes) {
  const std::string onSurfaces = R"("computeOnSurfaces": true)";
  Check("geodesic", {{onSurfaces}});
  // The drive geometry moves from MachiningSurfaces to DriveSurfArray, while the collision check
  // keeps its own input.
  EXPECT_THAT(Inputs(), ElementsAre(Key("CollCtrlOpCustomStockMeshGroup1"),
                                    Pair("DriveSurfArray", "1 surfaces")));

  // Both faces of group 1 have the same shape and differ only in kind: face 1 is a surface and
  // face 2 its triangles. Whatever changes between the rows below is therefore due to the kind
  // alone.
  const shapes::Surface plate = shapes::Plate(0, 0, 10, 10, 0);
  const shapes::Facets facets = shapes::Triangulated(plate);
  shapes::ModelFile file;
  file.Group(1).Face(1).Add(plate).Face(2).Add(facets);
  file.Group(10).Face(1).Add(facets).Face(2).Add(facets);
  folder.Write("mixed.xbsrf", file.Bytes());
  const auto faces = [](const std::string& ids) {
    // A clearance of 0 counts as given. Without the key the rows would also meet the warnings
    // about missing clearances.
    return R"("surface": "mixed.xbsrf", )" + Sets({{"Drive", kMachined, ids, R"("clearance": 0)"}});
  };
  // Faces 1 and 2 together mix both kinds and fail. Face 2 alone has nothing but triangles, so the
  // run succeeds even though surfaces were asked for, and goes back to the mesh input checked
  // below.
  Check("geodesic", {{.change = onSurfaces,
                      .root = faces("1, 2"),
                      .failure = "A mixture of surfaces and meshes is not compatible with the "
                                 "'Compute on Surfaces' option."},
                     {.change = onSurfaces, .root = faces("2")}});
  EXPECT_THAT(Inputs(), Contains(Pair("MachiningSurfaces", "1 meshes")));
}

TEST_F(Geodesic, DrivesAndOrdersThePassesByBothModes) {
  folder.Write("loop.xbsrf", LoopFile());
  // The expected values of one drive mode under both geodesic modes: the scallop fields belong to
  // GeodesicType 0 and the blend fields to GeodesicType 1. They are strings because they are
  // pasted into the settings text.
  struct Row {
    std::string driveMode, scallopInput, scallopReversed, blendInput, blendPasses;
  };
  // The two automatic boundary modes differ under scallop (0 and 1) but share input 6 under blend.
  // With "linkInsideOutside" true, scallop reverses the cuts except for the center and medial axis
  // modes, while blend reverses them for all five.
  for (const Row& row : {Row{"auto_machine_area", "0", "true", "6", "0"},
                         {"auto_surf_boundary", "1", "true", "6", "0"},
                         {"auto_center", "2", "false", "2", "2"},
                         {"user_curves", "3", "true", "3", "2"},
                         {"medial_axis", "4", "false", "4", "2"}}) {
    const std::string change = kAlongCurves + R"(, "linkInsideOutside": true,
        "geodesicDriveMode": ")" +
                               row.driveMode + '"';
    // Every mode gets the curve file, so the check after the runs shows that the mode, not the
    // presence of the file, decides whether the curves are loaded.
    const std::string root = R"("edgesPath": "loop.xbsrf")";
    // The unnamed fields of a row are change, root and settings, in that order.
    Check("geodesic",
          {{change, root,
            "GeodesicType: 0; CurMachType: 2; GeodesicDriveInputType: " + row.scallopInput +
                "; ReverseCutsFlg: " + row.scallopReversed},
           {change + ", " + kBlend, root,
            "GeodesicType: 1; ReverseCutsFlg: true; GeodesicDriveInputType: " + row.blendInput +
                "; CurMachType: " + row.blendPasses}});
    EXPECT_EQ(Inputs().contains("DriveCurves"), row.driveMode == "user_curves");
  }
}

TEST_F(Geodesic, ReadsTheKeysOfThePasses) {
  // The medial axis mode is used because it makes the strategy read the two keys of kAlongCurves
  // without needing a curve file.
  const std::string medial = R"("geodesicDriveMode": "medial_axis", )";
  // Stops right after the colon, so each row has to append the value.
  const std::string extended =
      medial + R"("extendCurveToBoundary": false, "propagationDirection": )";
  CheckWords("geodesic", "cutOrder", "CurCutOrder",
             {{"standard", 0}, {"from_center_to_outside", 1}, {"from_outside_to_center", 2}});
  // The first two rows both set "offsetCentreline" and "invertMachiningBoundary", yet blend
  // expects AddMedialAxisToCutsFlg false and GeodesicOffsetDir 0: it does not act on either key.
  // The direction "side_1" gives 1, "side_2" gives 2 and "both" gives 0. The last row spoils ten
  // keys at once, and each gets its own warning without ending the run. Some settings then stay
  // unwritten, while others get a value, such as FillHolesFlg with false.
  Check("geodesic",
        {{.change = R"("machiningSide": "side_2", "numberOfStepovers": 7, "orderByArea": true,
              "minimumCuttingRadius": 1.5, "offsetCentreline": true, "invertMachiningBoundary": true)",
          .settings = InMesh(R"(MachineOnOppositeSiteFlg: true; GeodesicNumberOfCuts: 7;
              SmoothCornerRadius: 1.5; GeodesicOffsetDir: 1)") +
                      "CuttingAreaType: 2; MachiningAreaMode: 1; AddMedialAxisToCutsFlg: true"},
         {.change = R"("geodesicMode": "blend", "smoothStepovers": true, "offsetCentreline": true,
                       "invertMachiningBoundary": true)",
          .settings = "MorphPatternSmoothingMode: 1; AddMedialAxisToCutsFlg: false; "
                      "GeodesicOffsetDir: 0; CurCutOrder: -",
          .warnings = {"No valid cut order found. Using default"}},
         {.change = extended + R"("side_1")",
          .settings = "ExtendInputFlg: false; CutSideRelativeToDriveCurve: 1"},
         {.change = extended + R"("side_2")", .settings = "CutSideRelativeToDriveCurve: 2"},
         {.change = medial + kAlongCurves,
          .settings = "ExtendInputFlg: true; CutSideRelativeToDriveCurve: 0"},
         {.change = medial + R"("machiningSide": null, "ignoreHoles": null,
              "minimumCuttingRadius": -1, "offsetCentreline": null, "linkInsideOutside": null,
              "spiral": null, "cutOrder": "random", "invertMachiningBoundary": null)",
          .settings = InMesh(R"(MachineOnOppositeSiteFlg: -; SmoothCornerRadius: -;
              ExtendInputFlg: -; CutSideRelativeToDriveCurve: -)") +
                      "FillHolesFlg: false; ReverseCutsFlg: true; CurCutOrder: -",
          .warnings = {
              "No valid indication of machining side found. Using default",
              MissingText("ignoreHoles"), "Value out of bounds.", MissingText("offsetCentreline"),
              MissingText("linkInsideOutside"), MissingText("extendCurveToBoundary"),
              "No valid propagation direction found. Using default", MissingText("spiral"),
              "Unknown cut order found. Using default", MissingText("invertMachiningBoundary")}}});
}

TEST_F(Geodesic, JoinsOneWayPassesIntoASpiralWhenAskedOrWhenAllAreClosed) {
  // The first curve returns to its starting point and the second does not. One open curve among
  // closed ones is enough to keep the passes from being joined on their own.
  folder.Write("open.xbsrf", CurveFile({{{0, 0, 0}, {9, 0, 0}, {9, 9, 0}, {0, 0, 0}},
                                        {{0, 0, 1}, {9, 0, 1}, {9, 9, 1}}}));
  const std::string open = R"("edgesPath": "open.xbsrf")";
  // The cut order is given although the rows expect CurCutOrder to stay unwritten: asking for a
  // spiral makes the strategy leave it out.
  const std::string spiral = R"("spiral": true, "cutOrder": "standard", )";
  // Open curves give CurMachType 0, and asking for a spiral turns that into 2 with SpiralMachType
  // 0. The example, which does not ask, gets SpiralMachType 2 and a blend distance instead. A
  // stepover of 0 ends the run in FailsWithoutWhatItCannotGuess, but with a requested spiral it
  // only warns and leaves MaxStepoverDistance out. With "linkDirection" 2 the request has no
  // effect on the type, which becomes 1.
  Check("geodesic",
        {{.change = kUserCurves,
          .root = open,
          .settings = "CurMachType: 0; SpiralMachType: -; SpiralCloseFirstContourFlg: -"},
         {.change = spiral + kUserCurves,
          .root = open,
          .settings = "CurMachType: 2; SpiralMachType: 0; SpiralMachBlendDistance: -; "
                      "SpiralCloseLastContourFlg: true; CurCutOrder: -"},
         {.change = spiral + R"("stepover": 0)",
          .settings = "SpiralMachType: 0; MaxStepoverDistance: -",
          .warnings = {OutOfBoundsText("stepover")}},
         {.change = spiral + R"("linkDirection": 2)",
          .settings = "CurMachType: 1; SpiralMachType: -; CurCutOrder: -"}});
}

TEST_F(Geodesic, KeepsClearOfEachSetThatHasAClearance) {
  const std::string noClearance = "Missing clearance value for check surfaces";
  // The touch set comes first although it is listed third, and the avoided sets follow in their
  // listed order: 0.25, then 2, then 1. "Top" has no clearance, so it is skipped with a warning
  // and leaves no gap in the numbering.
  Check("geodesic",
        {{.root = kOnTheBlock + Sets({{"Clamp", kAvoided, "11, 12", R"("clearance": 2)"},
                                      {"Top", kAvoided, "6"},
                                      kFloor,
                                      {"Walls", kAvoided, "2, 3, 4", R"("clearance": 1)"}}),
          .settings = "0.StockToLeave: 0.25; 1.StockToLeave: 2; 2.StockToLeave: 1",
          .warnings = {noClearance}}});
  // Meshes and clearances are matched by position, so the sizes must follow the same order: face
  // 1, then faces 11 and 12, then faces 2, 3 and 4. The differing counts would reveal a swap.
  std::vector<size_t> sizes;
  for (const zxMeshArray& set : Engine().GetInput("CollCtrlOpCustomStockMeshGroup1").meshes)
    sizes.push_back(set.Size());
  EXPECT_THAT(sizes, ElementsAre(1, 2, 3));

  // A touch set without clearance is warned about twice, once as a surface to check and once as
  // the drive set, whose StockRemain then stays unwritten. A null "useShaftAndHolder" counts as
  // false, and the checks of all three parts are written as off.
  Check("geodesic", {{.root = Sets({{"Drive", kMachined, "1"}}),
                      .settings = "StockRemain: -",
                      .warnings = {noClearance, "Missing drive surface set clearance."}},
                     {.change = R"("useShaftAndHolder": null)",
                      .settings = ShaftAndHolder("false") + "HolderUpperClearance: -",
                      .warnings = {MissingText("useShaftAndHolder")}},
                     {.change = R"("shaftAndHolderMode": 1)", .settings = InCheck("Strategy: 3")},
                     {.change = R"("shaftAndHolderMode": 4)",
                      .settings = InCheck("Strategy: 6; CollLeaveOutPntsType: 0")}});
}

TEST_F(Geodesic, TiltsAwayFromCollisionsAsFarAsTheMachineCan) {
  // Ends in a comma, so each row has to add at least one more key.
  const std::string tilt = R"("tiltTool": true, )";
  // The reference chooses the rotary axis: the tool orientation gives 2, while the setup gives 3
  // together with an axis taken from the view, here along Y. An unknown word such as "table" warns
  // and falls back to 2. Four axes narrow the rotary range from -90 to 90 down to 0 to 0. Three
  // axes cannot tilt, so after a warning the tilting settings stay unwritten, although Strategy is
  // still 2.
  Check("geodesic",
        {{.change = tilt + R"("toolAxisLimitReferenceZ": "tool_orientation")",
          .settings = InCheck(R"(AutomaticTiltingType: 1; AbsoluteSideTiltLimitsFlg: false;
              AutomaticTiltingMinTiltAngle: -90; AutomaticTiltingMaxTiltAngle: 90;
              AutomaticTiltingMinRotaryAngle: -90; AutomaticTiltingMaxRotaryAngle: 90;
              AutomaticTiltingPreference: 0; MinimizeTiltingFlg: false; TiltRateFlg: false;
              Strategy: 2; TiltingMethod: 9; CollLeaveOutPntsType: -;
              AutomaticTiltingRotaryAxis: 2)")},
         {.change = tilt + R"("toolAxisLimitReferenceZ": "setup")",
          .root = ViewAlongY("toolAxisLimitReferenceView"),
          .settings = InCheck("AutomaticTiltingRotaryAxis: 3; "
                              "AutomaticTiltingRotaryAxisDef: (0, 0, 0) along (0, 1, 0)")},
         {.change = tilt + R"("toolAxisLimitReferenceZ": "table")",
          .settings = InCheck("AutomaticTiltingRotaryAxis: 2"),
          .warnings = {"Missing or invalid tool axis reference."}},
         {.change = tilt + R"("multiAxisMachiningType": "four_axis")",
          .settings = InCheck("AutomaticTiltingMinRotaryAngle: 0; "
                              "AutomaticTiltingMaxRotaryAngle: 0; AutomaticTiltingRotaryAxis: 2")},
         {.change = tilt + R"("multiAxisMachiningType": "three_axis")",
          .settings = InCheck("Strategy: 2; AutomaticTiltingRotaryAxis: -") +
                      InAxis("TiltStrategy: -; LimitsFlg: -; RunTool: false"),
          .warnings = {"Invalid machining type for automatic collision avoidance."}}});
}

TEST_F(Geodesic, SetsTheToolAxisOfEachMode) {
  // Stops after the last colon so that the rows can try different offsets. The limits are switched
  // on to show that this mode ignores them: LimitsFlg stays unwritten.
  const std::string rotary = R"("multiAxisMachiningType": "four_axis", "toolAxisLimits": true,
      "toolAxisMode": "tilt_to_rotary_axis", "yOffset": )";
  // An offset of 3 is accepted and one of 3.5 is not. The two angle rows each pair a good value
  // with a bad one to show that they are judged separately: 90 is refused but -89.995 passes as
  // lead, 180 is refused but -179.9 passes as lean. A refused angle becomes 0 and not the
  // example's 10 or 5. A missing point leaves out TiltPoint but keeps the strategy, and an unknown
  // mode falls back to TiltStrategy 0.
  Check("geodesic",
        {{.change = rotary + "3",
          .settings = InAxis(R"(Cur4AxisDef: (0, 0, 0) along (1, 0, 0); AxisOffset: 3;
              PointToolToRotAxisFlg: true; TiltStrategy: -; LimitsFlg: -)")},
         {.change = rotary + "3.5",
          .settings = InAxis("AxisOffset: -"),
          .warnings = {OutOfBoundsText("yOffset")}},
         {.change = R"("toolAxisMode": "vertical")",
          .settings = InAxis("TiltStrategy: 3; TiltAxis: 2; RotaryAngle: 0; LeadAngle: -")},
         {.change = R"("leadAngle": 90, "leanAngle": -179.9)",
          .settings = InAxis("LeadAngle: 0; SideTiltAngle: -179.9"),
          .warnings = {OutOfBoundsText("leadAngle")}},
         {.change = R"("leadAngle": -89.995, "leanAngle": 180)",
          .settings = InAxis("LeadAngle: -89.995; SideTiltAngle: 0"),
          .warnings = {OutOfBoundsText("leanAngle")}},
         {.change = R"("toolAxisMode": "from_point", "toFromPoint": [1, 2, 3])",
          .settings = InAxis("TiltStrategy: 4; PointTiltType: 0; TiltPoint: (1, 2, 3)")},
         {.change = R"("toolAxisMode": "to_point")",
          .settings = InAxis("TiltStrategy: 5; TiltPoint: -"),
          .warnings = {MissingText("toFromPoint")}},
         {.change = R"("toolAxisMode": "lead")",
          .settings = InAxis("TiltStrategy: 0; LeadAngle: -"),
          .warnings = {
              "Missing or unrecognized tool axis mode for geodesic. Defaulting to no tilt."}}});
}

TEST_F(Geodesic, TiltsToTheFirstGuideCurveAndEndsWhenThereIsNone) {
  const std::string single = "Expected a single guide curve.";
  // Ends where it starts, which makes it closed. The second curve in the row below is open, and
  // that is how the two are told apart afterwards.
  const std::string loop = "[[0, 0, 9], [9, 0, 9], [9, 9, 9], [0, 0, 9]]";
  const std::string toCurve = R"("toolAxisMode": "to_curve", "toFromCurve": )";
  Check("geodesic",
        {{.change = toCurve + "[" + loop + "]",
          .settings = InAxis("TiltStrategy: 9; CurCurvTiltType: 0")},
         {.change = toCurve + "[" + loop + ", [[0, 0, 9], [9, 0, 9]]]", .warnings = {single}}});
  // Asserted rather than expected, because the next line reads the curve and has no meaning
  // without it.
  ASSERT_THAT(Inputs(), Contains(Pair("TiltCurve", "1 curves")));
  // Two curves were given and one was passed on; being closed, it must be the first.
  EXPECT_TRUE(Engine().GetInput("TiltCurve").curves->GetCurve(0).IsClosed());

  Check("geodesic", {{.change = R"("toolAxisMode": "from_curve")",
                      .settings = InAxis("TiltStrategy: 7; CurCurvTiltType: 0"),
                      .warnings = {MissingText("toFromCurve")}}});
  // The run before this one did have a guide curve, so this also shows that it is not carried
  // over.
  EXPECT_FALSE(Inputs().contains("TiltCurve"));

  // An empty list differs from a missing key: the warning about the count is still given, but then
  // the exception leaves the run without any error reported to the host. Run is called directly
  // because the exception itself is the expected result.
  EXPECT_THROW(Run("geodesic", {toCurve + "[]"}), std::out_of_range);
  EXPECT_THAT(host.warnings, ElementsAre(single));
  EXPECT_THAT(host.errors, SizeIs(0));
}

TEST_F(Geodesic, ContainsThePassesByWhatIsGivenOfTheBoundary) {
  // Each test gets a fresh fixture, so the file written by an earlier test cannot be relied on
  // here.
  folder.Write("loop.xbsrf", LoopFile());
  const std::string loop = R"("boundary3dPath": "loop.xbsrf")";
  const std::string both = R"("boundaryMode": "selection-silhouette", "silhouetteDefinition": )";
  // Takes both values as text so that a row can pass a dash for either of them.
  const auto containment = [](const std::string& type, const std::string& silhouette) {
    return InMesh("GeodesicContainmentType: " + type +
                  "; SilhouetteContainmentCreationType: " + silhouette);
  };
  const auto offset = [](const std::string& settings) {
    return InMesh(In("SharedMiscParams", settings));
  };
  // The sign of the offset picks the method and the value is written without it: -2.5 gives method
  // 1 with 2.5, and 3 gives method 2 with 3. The containment type depends on the curve file as
  // well as on the mode: "selection" gives 0 without it and 1 with it, and "selection-silhouette"
  // gives 2 without it and 3 with it. A silhouette without a definition warns and uses 4, the
  // value of "tool-contact".
  Check("geodesic",
        {{.change = R"("machiningBoundaryOffset": -2.5)",
          .settings = offset("Offset2dContainmentMethod: 1; Offset2dContainmentValue: 2.5")},
         {.change = R"("machiningBoundaryOffset": 3)",
          .settings = offset("Offset2dContainmentMethod: 2; Offset2dContainmentValue: 3")},
         {.change = R"("boundaryMode": "none")",
          .settings = containment("-", "-"),
          .warnings = {"Missing or unrecognized boundary type. Defaulting to automatic."}},
         {.change = R"("boundaryMode": "silhouette")",
          .settings = containment("2", "4"),
          .warnings = {"Missing or unrecognized silhouette definition. Defaulting to tool contact "
                       "for reference."}},
         {.change = R"("boundaryMode": "selection")", .settings = containment("0", "-")},
         {.change = R"("boundaryMode": "selection")",
          .root = loop,
          .settings = containment("1", "-")},
         {.change = both + R"("wall-top")", .settings = containment("2", "0")},
         {.change = both + R"("tool-contact")", .settings = containment("2", "4")},
         {.change = both + R"("wall-bottom")", .root = loop, .settings = containment("3", "1")}});
  // Holds because the last row above supplies the curve file; a row without one placed after it
  // would break this.
  EXPECT_THAT(Inputs(), Contains(Pair("UserDefinedContainment", "1 curves")));
}

}  // namespace
