/*
 * Checks how multi-axis finishing jobs for walls, floors and rest material are turned into engine
 * settings and inputs, and how a finished job hands its rest containment to a later one. Most
 * tests only configure the engine through Check and compare settings, warnings or failure texts.
 * The last two calculate a real toolpath and then call PostCalculate, which writes the containment
 * file and announces its path as a toolpath parameter. The fixture puts a curve file in the test
 * folder beforehand, so that cases can use it as guide, boundary or rest containment.
 */
#include <gmock/gmock.h>
#include <zxgeolib/zxMultiAxisContainmentTools.h>

#include "PocketJobs.h"
#include "StrategyFixture.h"
#include "job/zxiToolpathParameter.h"
#include "strategies/zxiErrorTranslation.h"
#include "strategies/zxiMessages.h"
#include "support/Examples.h"

namespace {

using namespace pocket;
using namespace support;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::StartsWith;
using testing::UnorderedElementsAre;

const std::string kExample = "multi-axis-finishing";
// The two members belong together: changing the example to floor finishing alone fails, because
// its own pattern does not suit a floor.
const std::string kFloorJob = R"("multiAxisFinishingType": "floor", "offsetPasses": "automatic")";
// Refers to the file that the fixture's constructor writes.
const std::string kLoopAsRest = R"("restContainmentPaths": ["loop"])";
// The floor and wall clearances differ, 0.1 and 0.2, so that an exchange of the two would be
// noticed in the settings.
const Set kFloor{"Floor", kMachined, "1", R"("clearance": 0.1)"};
const Set kWall{"Wall", kMachined, "2, 3, 4, 5", R"("clearance": 0.2)"};

class MultiAxisFinishing : public StrategyFixture {
 protected:
  // Runs before each test body, so the loop file is there for any case that names it.
  MultiAxisFinishing() { folder.Write("loop", LoopFile()); }

  // Covers the finishing example only. Tests on the rest-finishing example call
  // StrategyFixture::Check by its full name, which this overload hides.
  void Check(const std::vector<Case>& cases) { StrategyFixture::Check(kExample, cases); }

  // Goes further than Check and Run: it configures a new engine and has it calculate the toolpath,
  // which must happen before a rest boundary can be had from it. The file name matters because the
  // name of the containment file is derived from it.
  void Calculate(const JobBuilder& job, std::string_view fileName = "job.json") {
    Load(job, fileName).ConfigureGeoLib(NewEngine());
    zxGeoLib::zxCollisionsReport report(0);
    Engine().CalcToolPath(report, false);
  }

  // Receives what PostCalculate announces. It is not cleared between calls, so a test that calls
  // it several times can check at the end that none of them added anything.
  std::vector<zxiToolpathParameter> announced;
};

TEST_F(MultiAxisFinishing, ConfiguresItsExampleForFiveAxesWhateverTheJobSays) {
  // Asking for three axes must make no difference: the settings below are still those of a
  // five-axis job.
  Check({{.change = R"("multiAxisMachiningType": "three_axis")"}});
  ExpectAllSettings(
      R"(Method: 12; MultiaxisRoughingBasedTpCalcParams.MachiningType: 3; CurOutputType: 0;
      CutTolerance: 0.01; CurMachType: 0; MachDirForOneWay: 2; MaxStepoverDistance: 2;
      RapidRetractFlg: true; MaxAngleChangeFlg: false; CollCtrlParams.ClearanceType: 0;
      ToolShaftUpperClearance: 0.5; ArborUpperClearance: 1; HolderUpperClearance: 3;
      WOrtAngleLimitFlg: false; LinkParams.ClearanceType: 3; UserDefinedExitFeedDistanceFlg: true;
      ApproachFeedPlaneIncremental: 2; RetractFeedPlaneIncremental: 1.5; AirMoveSafetyDistance: 5;
      RetractPlaneIncremental: 10; LinkSmoothingFlg: false; ArcFitRapidDistanceFlg: false;
      ArcFitFeedDistanceFlg: false; GapsAlongCut.LargeMoveHandling.Action: 12;
      LinkBetweenSlices.LargeMoveHandling.Action: 12;)" +
      In("Operations.2", "EnabledFlg: true; CheckSurfacesClearance: 2; DriveSurfacesClearance: 2") +
      In("WaflParams", R"(UseNewWaflParamsFlg: true; PartClearance: 0.5; FloorStockToLeave: 0.1;
      WallStockToLeave: 0.2; WallFinishingParams.Pattern: 1; WallFinishingParams.GuideCurveType: 1;
      TiltingStrategy: 0; LeadRadius: 2; MinimumLeadRadius: 1; LinkGapSizePercent: 150)"));
  // The walls are passed as four NURBS surfaces, one for each face listed in the wall set, while
  // the part and the check surfaces go in as meshes.
  EXPECT_THAT(Inputs(), UnorderedElementsAre(Pair("FloorSurfaces", "1 surfaces"),
                                             Pair("WallSurfacesAsNURBS", "4 surfaces"),
                                             Pair("PartSurfaces", "5 meshes"),
                                             Pair("CheckSurfArray3", "5 meshes")));
  // The mapping depends on the strategy. Code 34075 has the same text as in clearing, but 34045, a
  // user error there, counts as a library error here.
  EXPECT_EQ(Job().MapErrorCode(34075).GetMessage(), MsgFloorWallSurfacesFailed());
  EXPECT_EQ(Job().MapErrorCode(34045).GetKind(), zxiErrorTranslation::Kind::LibraryError);
}

TEST_F(MultiAxisFinishing, FailsWithoutWhatItsTypeNeeds) {
  const std::string rest = R"("multiAxisFinishingType": "rest")";
  const std::string guideMismatch = "Guide curve type is not compatible with pattern type.";
  // Type names are case-sensitive, so "Wall" is no finishing type. What is required depends on the
  // type and pattern: a wall job can do without a floor until the morph pattern asks for one, and
  // a rest job needs walls as well as rest material. Pattern and guide curve must also agree, so
  // changing either alone is refused. An avoided set without a clearance stops the job, where
  // clearing only warns.
  Check(
      {{.change = R"("multiAxisFinishingType": "Wall")", .failure = "Must specify finishing type"},
       {.root = R"("thicknessgroups": null)", .failure = "No machine surface sets were specified."},
       {.root = Sets({kWall, {"A", kMachined, "6"}, {"B", kMachined, "7"}}),
        .failure = "Only the Floor surface group, the Wall surface group and one other surface "
                   "group can be set to machine."},
       {.change = kFloorJob, .root = Sets({kWall}), .failure = "No floor surfaces given."},
       {.change = R"("cuttingMode": "morph")",
        .root = Sets({kWall}),
        .failure = "No floor surfaces given."},
       {.root = Sets({kFloor}), .failure = "No wall surfaces given."},
       {.change = rest, .root = Sets({kFloor}), .failure = "No wall surfaces given."},
       {.change = rest, .failure = "No rest material specified."},
       {.change = R"("multiAxisFinishingType": "floor")",
        .failure = "Incompatible pattern type for floor finishing"},
       {.change = R"("cuttingMode": "from_top")",
        .failure = "Incompatible pattern type for wall finishing."},
       {.change = R"("cuttingMode": "morph")", .failure = guideMismatch},
       {.change = R"("multiAxisGuideCurvesType": "automatic")", .failure = guideMismatch},
       {.change = R"("multiAxisGuideCurvesType": "selection")",
        .failure = "Error reading guide curves."},
       {.root = Sets({kWall, {"A", kAvoided, "11"}, {"B", kAvoided, "12"}}),
        .failure = "More than one avoid surface set specified."},
       {.root = Sets({kWall, {"A", kAvoided, "11"}}), .failure = "No avoid clearance provided."}});
}

TEST_F(MultiAxisFinishing, DoesWithoutTheOtherSurfacesAndWarnsInOrder) {
  // A model without faces: the path can be read but yields no ceiling, which leads to a warning
  // and not a failure.
  folder.Write("empty", shapes::ModelFile().Bytes());
  const std::string clearance = R"("clearance": 1)";
  // The two extra machined sets in the second case list no faces and so do not count towards the
  // limit of one other group; with faces the same pair is refused. The last case spoils many
  // values at once to fix the order of the warnings. There the part clearance falls back to 0, the
  // floor and wall stocks stay unset, and the tool axis reference becomes the Z axis.
  Check({{.change = kFloorJob,
          .root = Sets({kFloor}),
          .settings = "WallStockToLeave: -; Operations.2.EnabledFlg: false"},
         {.root = Sets({kWall, {"A", kMachined, "", clearance}, {"B", kMachined, "", clearance}}),
          .settings = "PartClearance: -; WaflParams.FloorStockToLeave: -"},
         {.change = R"("boundaryMode": "selection", "tiltStrategy": null, "toolAxisLimits": true,
              "minimumTilt5Axis": 10, "maximumTilt5Axis": 80, "leadInRadius": -1, "stayDownDistance": -1)",
          .root = R"("ceilingSurfacesPath": "empty", )" + Sets({{"Floor", kMachined, "1"},
                                                                {"Wall", kMachined, "2"},
                                                                {"Top", kMachined, "6"},
                                                                {"A", kAvoided, ""}}),
          .settings =
              In("WaflParams",
                 "PartClearance: 0; FloorStockToLeave: -; WallStockToLeave: -; "
                 "ContainmentType: -; TiltingStrategy: 0; LeadRadius: -; LinkGapSizePercent: -") +
              "ToolConeAxisUserDefDirDef: (0, 0, 0) along (0, 0, 1)",
          .warnings = {"Missing clearance value.", "No floor clearance given.",
                       "No wall clearance given.", "No ceiling surfaces given.",
                       "No surfaces in avoid surface set",
                       "Missing boundary curves. Defaulting to None.",
                       "Invalid tilting strategy. Defaulting to automatic.",
                       "Missing or invalid tool axis reference.", OutOfBoundsText("leadInRadius"),
                       OutOfBoundsText("stayDownDistance")}}});
}

TEST_F(MultiAxisFinishing, TakesACeilingAsItIsAndFlipsTheFloor) {
  // A single plate at height 40 serves as the ceiling.
  folder.Write("roof", shapes::ModelFile().AddFaces({shapes::Plate(0, 0, 50, 50, 40)}).Bytes());
  Check({{.change = R"("flipFloorNormals": true)", .root = R"("ceilingSurfacesPath": "roof")"}});
  EXPECT_TRUE(Engine().GetFloorSurfaces()->GetSurface(0).IsReversed());
  // Unlike in clearing, the ceiling is not turned over by default.
  EXPECT_FALSE(Engine().GetCeilingSurfaces()->GetSurface(0).IsReversed());
}

TEST_F(MultiAxisFinishing, ChoosesThePatternAndItsGuide) {
  // This text names offsetPasses a second time after kFloorJob has set it to automatic. The later
  // value has to win, or the longest_length row would not give pattern 1.
  const std::string floor = kFloorJob + R"(, "offsetPasses": )";
  const std::string scallop = R"("multiAxisGuideCurvesType": )";
  const std::string morph = R"("cuttingMode": "morph", )" + scallop;
  // Each change stops after a colon, and the loop adds the guide as a quoted word. The block tells
  // whether the floor or the wall parameters receive the result. The same word maps differently by
  // block: selection is guide 1 for a floor but 3 for a wall.
  const struct {
    std::string change, guide, block, settings;
  } rows[] = {{floor, "automatic", "Floor", "Pattern: 0; GuideCurveType: -"},
              {floor, "longest_length", "Floor", "Pattern: 1; GuideCurveType: 0"},
              {floor, "selection", "Floor", "Pattern: 1; GuideCurveType: 1"},
              {scallop, "ceiling", "Wall", "Pattern: 1; GuideCurveType: 2"},
              {scallop, "selection", "Wall", "Pattern: 1; GuideCurveType: 3"},
              {morph, "automatic", "Wall", "Pattern: 0; GuideCurveType: 0"},
              {morph, "selection", "Wall", "Pattern: 0; GuideCurveType: 3"}};
  for (const auto& row : rows) {
    // The edge file is offered in every row, even where the guide does not need it.
    Check({{.change = row.change + '"' + row.guide + '"',
            .root = R"("edgesPath": "loop")",
            .settings = In(row.block + "FinishingParams", row.settings)}});
    // Drive curves may reach the engine only when the guide is a selection, although the file was
    // there for the other rows too.
    EXPECT_EQ(Inputs().contains("DriveCurves"), row.guide == "selection") << row.change;
  }
}

TEST_F(MultiAxisFinishing, SendsContactHeightsAndLeadAnglesTogetherOrNotAtAll) {
  // A complete, valid set of values that ends with a comma. A case appends a member with the same
  // name to override one of them.
  const std::string tilting = R"("tiltStrategy": "userDefined", "minimumContactPointHeight": 20,
      "preferredContactPointHeight": 50, "maximumContactPointHeight": 80, "minimumLeadAngle": -10,
      "preferredLeadAngle": 5, "maximumLeadAngle": 30, )";
  // Heights are percentages in the job and fractions in the engine, so 20 and 80 become 0.2 and
  // 0.8.
  const std::string limits =
      "MinimumContactHeightOnToolProfile: 0.2; MaximumContactHeightOnToolProfile: 0.8";
  const std::string all = limits +
                          "; ContactHeightOnToolProfile: 0.5; MinimumLeadAngleDeg: -10; "
                          "LeadAngleDeg: 5; MaximumLeadAngleDeg: 30";
  // Builds a case in which one height and one angle are out of range. Both can be tested in one
  // run because each group has its own warning, and one unset member of each group shows that the
  // group was held back.
  const auto refused = [&](const std::string& height, int percent, const std::string& lead,
                           int angle) {
    return Case{.change = tilting + '"' + height + R"(": )" + std::to_string(percent) + R"(, ")" +
                          lead + R"(": )" + std::to_string(angle),
                .settings = In("WallFinishingParams",
                               "MinimumContactHeightOnToolProfile: -; MinimumLeadAngleDeg: -"),
                .warnings = {OutOfBoundsText(height), OutOfBoundsText(lead)}};
  };
  // The refused values sit at the edges of the ranges. A height must lie within 0 to 100, so -1
  // and 101 fail; a maximum of 19 is below the minimum of 20, and a preferred 90 is above the
  // maximum of 80. Angles are stricter at the ends: -90 and 90 themselves are refused, and so are
  // a maximum equal to the minimum of -10 and a preferred angle equal to the maximum of 30.
  Check({{.change = tilting + R"("multiAxisFinishingType": "wall")",
          .settings = In("WallFinishingParams", all) + "WaflParams.TiltingStrategy: 1"},
         {.change = tilting + kFloorJob,
          .settings = In("FloorFinishingParams", all) +
                      "MultiaxisRoughingBasedTpCalcParams.MachiningType: 2"},
         refused("minimumContactPointHeight", -1, "minimumLeadAngle", -90),
         refused("maximumContactPointHeight", 19, "maximumLeadAngle", -10),
         refused("maximumContactPointHeight", 101, "maximumLeadAngle", 90),
         refused("preferredContactPointHeight", 90, "preferredLeadAngle", 30)});
  // Rest finishing needs only the height limits, so a missing preferred height or minimum lead
  // angle neither holds them back nor draws a warning.
  StrategyFixture::Check(
      "rest-finishing",
      {{.change = tilting + R"("preferredContactPointHeight": null, "minimumLeadAngle": null)",
        .root = kLoopAsRest,
        .settings = In("RestFinishingParams", limits)}});
}

TEST_F(MultiAxisFinishing, LimitsTheTiltAboutTheSetupsAxis) {
  const std::string limits =
      R"("toolAxisLimits": true, "minimumTilt5Axis": 10, "maximumTilt5Axis": 80,
      "toolAxisLimitReferenceZ": )";
  // Both cases share this root, so the difference in the resulting axis can come only from the
  // reference that is chosen.
  const std::string view = R"("views": [{"name": "toolAxisLimitReferenceView",
      "workplane": [[0, 0, 1, 0], [1, 0, 0, 0], [0, 1, 0, 0], [0, 0, 0, 1]]}], )" +
                           kTurnedWorkPlane;
  // The setup reference gives an axis along X with its length of 1.1 kept, so the vector is not
  // normalised on the way. The tool orientation reference gives Z.
  Check({{.change = limits + R"("setup")",
          .root = view,
          .settings = "WOrtAngleLimitFlg: true; WOrtAngleLimitStart: 10; WOrtAngleLimitEnd: 80; "
                      "ToolConeAxisUserDefDirDef: (0, 0, 0) along (1.1, 0, 0)"},
         {.change = limits + R"("tool_orientation")",
          .root = view,
          .settings = "ToolConeAxisUserDefDirDef: (0, 0, 0) along (0, 0, 1)"}});
}

TEST_F(MultiAxisFinishing, FillsTheRestInsideOrAlongItsContainment) {
  // The braces fill Case by position as change, root, settings and warnings, so a change in the
  // order of its members would need the same change here.
  const auto rest = [](const std::string& change, const std::string& settings,
                       std::vector<std::string> warnings = {}) {
    return Case{change, kLoopAsRest, In("RestFinishingParams", settings), std::move(warnings)};
  };
  // The unchanged example uses fill mode 2. Filling along the containment is mode 1 and drops the
  // guide close to the floor; filling inside is mode 0 and drops the number of cuts, which has no
  // use there. In the last case a bad rest mode does not end the checks: the four other values are
  // still examined and reported in order.
  StrategyFixture::Check(
      "rest-finishing",
      {rest("",
            "ContainmentFillMode: 2; NumberOfCutsAlongContainment: 2; GuideCurveTypeCloseToFloor: "
            "1; "
            "GuideCurveTypeOtherAreas: 0; TiltAngleDegRelativeToFloorNormal: 20"),
       rest(R"("restMode": "along")",
            "ContainmentFillMode: 1; NumberOfCutsAlongContainment: 2; GuideCurveTypeCloseToFloor: "
            "-"),
       rest(R"("restMode": "inside", "guideCurveOtherAreas": "do_not_machine")",
            "ContainmentFillMode: 0; NumberOfCutsAlongContainment: -; GuideCurveTypeOtherAreas: 3"),
       rest(
           R"("restMode": null, "numberOfCutsAlongContainment": null, "guideCurveCloseToFloor": "any",
               "guideCurveOtherAreas": null, "tiltAngleRelativeToFloorNormal": null)",
           "ContainmentFillMode: -; GuideCurveTypeCloseToFloor: -",
           {"Bad rest mode", MissingText("numberOfCutsAlongContainment"),
            "No or unknown guideCurveCloseToFloor", "No or unknown guideCurveOtherAreas",
            MissingText("tiltAngleRelativeToFloorNormal")})});
}

TEST_F(MultiAxisFinishing, JoinsRestContainmentsUnlessABoundaryReplacesThem) {
  const std::string files = R"("restContainmentPaths": ["loop", "loop"], "boundary3dPath": "loop")";
  // The same file listed twice must count as two curves, so the paths are joined without removing
  // duplicates.
  Check({{.root = files, .settings = "WaflParams.ContainmentType: 2"}});
  EXPECT_EQ(Inputs()["2dContainmentCurves"], "2 curves");
  // The selected boundary takes the place of both rest curves instead of joining them, which
  // brings the count to 1 and the containment type from 2 to 1.
  Check({{.change = R"("boundaryMode": "selection")",
          .root = files,
          .settings = "WaflParams.ContainmentType: 1"}});
  EXPECT_EQ(Inputs()["2dContainmentCurves"], "1 curves");
}

TEST_F(MultiAxisFinishing, WritesAndAnnouncesTheRestThatALaterJobReads) {
  // The name has a dot before its extension, to show that only the final .json is replaced:
  // part1.job.json gives part1.job.rest_containment.xbsrf.
  Calculate(Example(kExample, folder), "part1.job.json");
  // Kept as a value, because the check further down configures another job and the curve is still
  // needed after it.
  const zxCurve written = zxMultiAxisContainmentTools::ComputeBoundary(Engine()).GetCurve(0);
  Job().PostCalculate(Engine(), announced);
  const std::string path = folder.Path("part1.job.rest_containment.xbsrf");
  // Has to stop the test on failure, since the next lines index the first element.
  ASSERT_EQ(announced.size(), 1u);
  EXPECT_EQ(announced[0].name, "restContainmentFilePath");
  EXPECT_EQ(announced[0].value.str().to_utf8(), path);
  EXPECT_THAT(host.debug, Contains("Wrote rest containment curves to " + path));

  // The path is given as a bare file name here, although the announced one is full, so it must be
  // found in the job's folder.
  StrategyFixture::Check(
      "rest-finishing", {{.root = R"("restContainmentPaths": ["part1.job.rest_containment.xbsrf"])",
                          .settings = "MultiaxisRoughingBasedTpCalcParams.MachiningType: 4"}});
  // Again an assertion that stops, because the comparison after it needs a first curve.
  ASSERT_EQ(Inputs()["2dContainmentCurves"], "1 curves");
  // Compares sampled points of the two curves, which shows that the shape survives being written
  // and read back.
  EXPECT_EQ(Engine().GetInput("2dContainmentCurves").curves->GetCurve(0).Sample(0.01),
            written.Sample(0.01));
}

TEST_F(MultiAxisFinishing, AnnouncesNoRestThatItHasNotWritten) {
  const std::string file = "job.rest_containment.xbsrf";
  // With the calculation turned off, the absence of a file is intended, so it is only noted as a
  // debug message.
  Calculate(Example(kExample, folder).Remove("calculateRestBoundary"));
  Job().PostCalculate(Engine(), announced);
  EXPECT_THAT(host.debug, Contains(StartsWith("Rest boundary calculation is turned off")));

  // The engine cannot give the boundary of a toolpath that it has not calculated.
  Run(kExample);
  Job().PostCalculate(Engine(), announced);
  // The list must match exactly, so the run with the calculation turned off may not have left a
  // warning either.
  EXPECT_THAT(host.warnings,
              ElementsAre("Rest containment could not be calculated. It will not be "
                          "possible to use this toolpath as an input to rest finishing."));
  // A boundary that cannot be calculated leaves the toolpath itself usable, so it is reported as a
  // warning and not as an error.
  EXPECT_THAT(host.errors, IsEmpty());
  EXPECT_FALSE(folder.Has(file));

  // A folder with the name of the output file makes writing it fail. This has to come after the
  // check above, which expects nothing of that name to exist.
  folder.MakeFolder(file);
  Calculate(Example(kExample, folder));
  EXPECT_ANY_THROW(Job().PostCalculate(Engine(), announced));
  // The path may be announced only once the file is written, so a failed write must add nothing,
  // and neither may the two earlier calls.
  EXPECT_THAT(announced, IsEmpty());
}

}  // namespace
