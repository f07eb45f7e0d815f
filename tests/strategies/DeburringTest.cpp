/*
 * Checks the deburring strategy from the keys of a job to the settings and inputs the engine
 * receives, and from the engine's codes back to messages. The first test pins down the unchanged
 * example; the others change a few keys and name only the settings that matter to them. Bad values
 * mostly cost just their own setting and bring a warning, while an unsuitable tool axis mode or
 * set of surfaces stops the job. Checks on inputs, bounds or host messages look at the last job
 * that was run.
 */
#include <gmock/gmock.h>

#include "CommonSettings.h"
#include "PocketJobs.h"
#include "StrategyFixture.h"
#include "strategies/zxiMessages.h"
#include "strategies/zxiStrategyBase.h"

namespace {

using namespace pocket;
using namespace support;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Key;
using testing::Pair;
using testing::SizeIs;
using Deburring = StrategyFixture;

std::string Own(const std::string& settings) { return In("DeburringParams", settings); }

// Expected by several tests, wherever a direction is needed and the job has no usable one.
const std::string kNoDirection = "No or unknown machining direction set. Using default direction.";

TEST_F(Deburring, ConfiguresItsExample) {
  // The empty case runs the example as it stands, and the checks below look at that run. The
  // height limits lie one tolerance outside the heights of the job: 5 - 0.01 = 4.99 and 30 + 0.01
  // = 30.01.
  Check("deburr", {{}});
  ExpectAllSettings(
      kCommonSettings + R"(Method: 24; LinkParams.ClearanceType: 3;
          ToolAxisControlParams.LeadAngle: 10; GapsAlongCut.LargeMoveHandling.Action: 2;
          LinkBetweenSlices.LargeMoveHandling.Action: 2; )" +
      Own(R"(UseNewDeburringParamsFlg: true; MachiningType: 4; TiltingStrategy: 0;
          AvoidTipPointInEdgeFlg: false; TiltRangeFlg: false; LeadRadius: 2; LeadMinRadius: 0.2;
          EdgeSelectionMode: 1; MinEdgeAngle: 30; MinEdgeLength: 1; IncludeUnsharpEdgesFlg: false;
          GougeSizeMode: 0; GougeSize: 0.3; AllowAsymmetricSphereMillingFlg: false;
          IncludeVerticalEdgesFlg: true; IncludeCircularHolesFlg: true; HoleDiameterRangeFlg: false;
          InnerCornerMode: 0; LoopOnReliefCutFlg: false; MultiCutsEdgeShape: 0; MultiCutsCount: 1;
          MultiCutsSpiralizeClosedContoursFlg: false; ExtensionLength: 0.5; LimitDetectionMode: 1;
          LimitDetectionByHeightAxis: (0, 0, 0) along (0, 0, 1); LimitDetectionByHeightStart: 4.99;
          LimitDetectionByHeightEnd: 30.01)") +
      In("Operations.1", R"(EnabledFlg: true; CheckSurfacesClearance: 2; DriveSurfacesClearance: 2;
          UseCheckSurfacesFlg: true)"));
  EXPECT_THAT(Inputs(), ElementsAre(Pair("CheckSurfArray2", "5 meshes"),
                                    Pair("MachiningSurfaces", "10 meshes")));
  EXPECT_FALSE(Job().GetStrategy()->SupportsGougeCheck());
}

TEST_F(Deburring, OnlyWarnsWhenTheEngineFindsNoEdges) {
  using enum zxiErrorTranslation::Kind;
  // Job() needs a job that has been run before it can be asked about codes.
  Check("deburr", {{}});
  // Finding no edges is a warning to the user with a text of its own, and a different one if the
  // height limits are to blame. The remaining library codes keep their kind but carry no text.
  // Code 2189 is an error for the user.
  for (const auto& [code, kind, text] : {std::tuple{8204, UserWarning, MsgNoDeburrEdges()},
                                         {8220, UserWarning, MsgNoDeburrEdges()},
                                         {8217, UserWarning, MsgNoDeburrEdgesInHeightLimit()},
                                         {8216, LibraryWarning, ""},
                                         {8218, LibraryWarning, ""},
                                         {8219, LibraryWarning, ""},
                                         {8221, LibraryWarning, ""},
                                         {8215, LibraryError, ""},
                                         {2189, UserError, MsgToolpathInputsFailed()}}) {
    EXPECT_EQ(Job().MapErrorCode(code).GetKind(), kind) << code;
    EXPECT_EQ(Job().MapErrorCode(code).GetMessage().to_utf8(), text.to_utf8()) << code;
  }
}

TEST_F(Deburring, WorksWithThreeAxesUnderAPlane) {
  const std::string three = R"("multiAxisMachiningType": "three_axis", "linkDirection": )";
  // linkDirection 0 gives path direction 1 and linkDirection 1 gives 2. Both ways, 2, is not
  // offered here, so it falls back to 1 with a warning. An automatic clearance area becomes a
  // plane, type 0, where the five-axis example gets type 3.
  Check("deburr",
        {{.change = three + "0",
          .settings = Own("MachiningType: 0; PathDirection: 1; TiltingStrategy: -") +
                      "LinkParams.ClearanceType: 0; ClearanceAxis: 6; "
                      "ClearancePlaneHeightDefinition: 0"},
         {.change = three + "2", .settings = Own("PathDirection: 1"), .warnings = {kNoDirection}},
         {.change = R"("multiAxisMachiningType": "polar", "linkDirection": 1)",
          .settings = Own("MachiningType: 0; PathDirection: 2")}});
}

TEST_F(Deburring, TiltsFourAxesOnlyByWholeDegrees) {
  const std::string four =
      R"("multiAxisMachiningType": "four_axis", "linkDirection": 0, "toolAxisMode": )";
  // Ends with an open tiltAngle key; each case adds the number.
  const std::string tilt = four + R"("tilt_to_rotary_axis", "tiltAngle": )";
  // An angle of 15 gives machining type 2, while 0 and 15.5 give type 1, though 15.5 is still sent
  // as the locked angle. A negative angle is refused and 0 is sent in its place. The automatic
  // clearance area becomes a cylinder, type 1, with automatic centre and radius. Of the other
  // modes, tilt_and_lead is accepted but tilt stops the job.
  Check(
      "deburr",
      {{.change = tilt + "0",
        .settings = Own("MachiningType: 1") + R"(Cur4AxisDef: (0, 0, 0) along (1, 0, 0);
              PointToolToRotAxisFlg: true; LinkParams.ClearanceType: 1; ClearanceAxis: 6;
              CylinderThroughPointDefinition: 1; CylinderClearanceRadiusDefinition: 1)"},
       {.change = tilt + "15", .settings = Own("MachiningType: 2") + "Locked5thAxisValue: 15"},
       {.change = tilt + "15.5", .settings = Own("MachiningType: 1") + "Locked5thAxisValue: 15.5"},
       {.change = tilt + "-15",
        .settings = Own("MachiningType: 2") + "Locked5thAxisValue: 0",
        .warnings = {OutOfBoundsText("tiltAngle")}},
       {.change = four + R"("tilt_and_lead")",
        .settings = Own("MachiningType: 2") + "PointToolToRotAxisFlg: false"},
       {.change = four + R"("tilt")", .failure = "Unexpected or unknown tool axis mode."}});
}

TEST_F(Deburring, TiltsOrLeadsWithFiveAxes) {
  // Tilting gives machining type 3 and leading type 4, and each sends only its own angle. Unlike
  // with four axes, a tilt of -15 is accepted. A lead of 89.99 is refused without changing the
  // type. Of the two limits on the tilt, the upper one is sent even if the lower one is missing.
  // The tilt_and_lead mode, which four axes accept, stops the job here.
  Check("deburr",
        {{.change = R"("toolAxisMode": "tilt", "tiltAngle": -15, "fixedToolAxis": true,
                       "avoidContactPointOnTip": true)",
          .settings = Own("MachiningType: 3; TiltingStrategy: 1; AvoidTipPointInEdgeFlg: true") +
                      "TiltAngleFixed: -15; ToolAxisControlParams.LeadAngle: -"},
         {.change = R"("leadAngle": 89.99, "fixedToolAxis": null)",
          .settings = Own("MachiningType: 4") + "ToolAxisControlParams.LeadAngle: -",
          .warnings = {MissingText("fixedToolAxis"), OutOfBoundsText("leadAngle")}},
         {.change = R"("toolAxisLimits": true, "maximumTilt5Axis": 45)",
          .settings = Own("TiltRangeFlg: true") + "ToolConeAxisType: 2; WOrtAngleLimitEnd: 45",
          .warnings = {"Missing or invalid tool axis reference.", MissingText("minimumTilt5Axis")}},
         {.change = R"("toolAxisMode": "tilt_and_lead")",
          .failure = "Missing, unknown or unexpected tool axis mode."}});
}

TEST_F(Deburring, SetsTheContactTheLeadAndTheRetraction) {
  const std::string fixed = R"("fixedToolContactPoint": true, "contactPointProportion": )";
  // The proportion is a percentage, so 35 is sent as 0.35; 120 is refused, but the contact stays
  // fixed. A fixed contact also needs a direction, which is why the second case warns of it and
  // the first, with linkDirection 1, does not. The same asymmetry key sets the flank flag under a
  // fixed contact and the sphere flag otherwise.
  Check("deburr",
        {{.change = fixed + R"(35, "linkDirection": 1, "edgeAllowAsymmetry": true)",
          .settings = Own(R"(ToolContactMode: 1; FixedToolContactPoint: 0.35; PathDirection: 2;
              AllowAsymmetricFlankMillingFlg: true; AllowAsymmetricSphereMillingFlg: -)")},
         {.change = fixed + "120",
          .settings = Own("ToolContactMode: 1; FixedToolContactPoint: -"),
          .warnings = {kNoDirection, OutOfBoundsText("contactPointProportion")}},
         {.change = R"("leadInRadius": 0.75, "edgeAllowAsymmetry": true)",
          .settings = Own("LeadRadius: 0.75; AllowAsymmetricSphereMillingFlg: true")},
         {.change = R"("leadInRadius": 0.74)",
          .settings = Own("LeadRadius: -; LeadMinRadius: -"),
          .warnings = {OutOfBoundsText("leadInRadius")}},
         {.change = R"("retractStrategy": 3, "stepover": 0.5, "smoothingFilterMaxAngle": 2)",
          .settings = "LinkBetweenSlices.LargeMoveHandling.Action: 12; MaxStepoverDistance: 0.5; "
                      "MaxAngleChangeFlg: true; MaxAngleChange: 2"},
         {.change = R"("retractStrategy": 1)",
          .settings = "GapsAlongCut.LargeMoveHandling.Action: -",
          .warnings = {
              "No, unknown or invalid retraction policy set. Using default leads and links."}}});
}

TEST_F(Deburring, SendsNoRefusedEdgeValueAndWarnsInOrder) {
  CheckWords("deburr", "edgeShape", "GougeSizeMode",
             {{"constant_height", 1}, {"constant_radius", 2}});
  CheckWords("deburr", "edgeType", "MultiCutsEdgeShape", {{"rounded", 1}});
  // One job with a bad or missing value under nearly every edge key: each loses its own setting
  // and adds its own warning, and none stops the rest. The warnings are listed in the order in
  // which the keys are read, so moving a check in the strategy means moving its line here.
  // Excluding holes without giving sizes still switches the range on, but sends neither end of it.
  // Without zLow and zHigh there is no limit detection at all.
  Check("deburr",
        {{.change = R"("edgeDefinitionType": "all", "edgeMinimumAngle": 9.9,
              "edgeMinimumDetectedLength": 0, "edgeIncludeUnsharpEdges": null, "edgeShape": null,
              "deburringDepth": -1, "excludeCircularHoles": true, "edgeInnerCorners": "round",
              "edgeType": null, "numberOfStepovers": 0, "tangentialFragmentExtensionDistance": -1,
              "zLow": null, "zHigh": null)",
          .settings = Own(R"(EdgeSelectionMode: -; MinEdgeAngle: -; MinEdgeLength: -;
              IncludeUnsharpEdgesFlg: -; GougeSizeMode: -; GougeSize: -; HoleDiameterRangeFlg: true;
              MinHoleDiameter: -; MaxHoleDiameter: -; InnerCornerMode: -; LoopOnReliefCutFlg: false;
              MultiCutsEdgeShape: -; MultiCutsCount: -; ExtensionLength: -; LimitDetectionMode: -)"),
          .warnings = {
              "Missing or unknown edge definition. Using default edge detection.",
              OutOfBoundsText("edgeMinimumAngle"), OutOfBoundsText("edgeMinimumDetectedLength"),
              MissingText("edgeIncludeUnsharpEdges"),
              "Missing or unknown edge shape. Using default edge shape.",
              OutOfBoundsText("deburringDepth"), MissingText("minimumExcludeHoleDiameter"),
              MissingText("maximumExcludeHoleDiameter"),
              "Unknown Inner Corners option. Using default.",
              "Missing or unknown Edge Type. Using default.", OutOfBoundsText("numberOfStepovers"),
              OutOfBoundsText("tangentialFragmentExtensionDistance"), MissingText("zLow"),
              MissingText("zHigh")}}});
}

TEST_F(Deburring, ExcludesHolesAndRelievesCorners) {
  // Ends with an open key for the largest hole; each case adds the number.
  const std::string holes = R"("excludeCircularHoles": true, "minimumExcludeHoleDiameter": 3,
                               "maximumExcludeHoleDiameter": )";
  const std::string relief = R"("edgeInnerCorners": "relief")";
  const std::string noLoop =
      Own("InnerCornerMode: 1; LoopOnReliefCutFlg: false; LoopOnReliefCutRadius: -");
  // A largest hole of 2 is refused because the smallest is 3, and the smallest is still sent. For
  // relief corners the loop depends on its radius: 2 switches it on, no radius switches it off
  // without a warning, and 0 switches it off with one. Relief does not go with the spiral, so the
  // spiral is kept and the corner settings are not sent.
  Check(
      "deburr",
      {{.change = holes + R"(8, "excludeVerticalEdges": true)",
        .settings = Own("IncludeCircularHolesFlg: false; MinHoleDiameter: 3; MaxHoleDiameter: 8; "
                        "IncludeVerticalEdgesFlg: false")},
       {.change = holes + "2",
        .settings = Own("MinHoleDiameter: 3; MaxHoleDiameter: -"),
        .warnings = {OutOfBoundsText("maximumExcludeHoleDiameter")}},
       {.change = relief + R"(, "edgeLoopRadius": 2)",
        .settings = Own("InnerCornerMode: 1; LoopOnReliefCutFlg: true; LoopOnReliefCutRadius: 2")},
       {.change = relief, .settings = noLoop},
       {.change = relief + R"(, "edgeLoopRadius": 0)",
        .settings = noLoop,
        .warnings = {"Invalid edge loop radius. Using default."}},
       {.change = relief + R"(, "spiral": true)",
        .settings = Own("InnerCornerMode: -; LoopOnReliefCutFlg: -; "
                        "MultiCutsSpiralizeClosedContoursFlg: true"),
        .warnings = {"Cannot use Relief inner corners with Continous/Spiral style. Using default "
                     "inner corners."}}});
}

TEST_F(Deburring, TakesGivenEdgesAsFurtherOnesOrAsTheOnlyOnes) {
  // Written before the first run, since the job reads it from the folder.
  folder.Write("edges.xbsrf", LoopFile());
  const std::string edges = R"("edgesPath": "edges.xbsrf")";
  // The example has two inputs of its own, so the curves make a third. They arrive as EdgeCurves
  // beside the edges that are detected, or as DriveCurves if the definition is userDefined. With
  // no definition the path has no effect and the two inputs remain.
  Check("deburr", {{.root = edges}});
  EXPECT_THAT(Inputs(), AllOf(SizeIs(3), Contains(Pair("EdgeCurves", "1 curves"))));
  Check("deburr", {{R"("edgeDefinitionType": "userDefined")", edges, "EdgeSelectionMode: 0"}});
  EXPECT_THAT(Inputs(), AllOf(SizeIs(3), Contains(Pair("DriveCurves", "1 curves"))));
  ASSERT_EQ(Run("deburr", {R"("edgeDefinitionType": null)", edges}), "");
  EXPECT_THAT(Inputs(), SizeIs(2));
}

TEST_F(Deburring, NeedsSomethingToMachineAndAtMostOneAvoidSet) {
  const Set model{"Model", kMachined, "1, 2, 3"};
  const Set clamp{"Fixture", kAvoided, "11", R"("clearance": 1)"};
  // The order of the cases matters: the last one, with nothing to avoid, is the one whose inputs
  // are checked below. It sends the machined surfaces alone and leaves the operation for the
  // avoided ones unset.
  Check("deburr",
        {{.root = R"("thicknessgroups": null)", .failure = "No thickness sets were found."},
         {.root = Sets({clamp}), .failure = "No machining surfaces provided."},
         {.root = Sets({model, clamp, {"Top", kAvoided, "6", R"("clearance": 1)"}}),
          .failure = "This strategy only supports one avoid set."},
         {.root = Sets({model}), .settings = "Operations.1.EnabledFlg: -"}});
  EXPECT_THAT(Inputs(), ElementsAre(Key("MachiningSurfaces")));
  // An avoided set without a clearance must stop the job; the wording of the failure is left open.
  EXPECT_NE(Run("deburr", {.root = Sets({model, {"Fixture", kAvoided, "11"}})}), "");
}

TEST_F(Deburring, MeasuresHeightsAlongTheViewOfThatName) {
  // The view named heightOrientation starts at (7, 5, 10) in the work plane and looks along x, so
  // heights are counted from 7: 7 + 5 - 0.25 = 11.75 and 7 + 30 + 0.25 = 37.25. A view of another
  // name is ignored, and the heights run along z from 0 with the example's own tolerance.
  Check("deburr", {{.change = R"("tolerance": 0.25)",
                    .root = kTurnedWorkPlane + ", " + ViewAlongY("heightOrientation"),
                    .settings = Own(R"(LimitDetectionByHeightAxis: (7, 5, 10) along (1, 0, 0);
                        LimitDetectionByHeightStart: 11.75; LimitDetectionByHeightEnd: 37.25)")},
                   {.root = kTurnedWorkPlane + ", " + ViewAlongY("other"),
                    .settings = Own(R"(LimitDetectionByHeightAxis: (0, 0, 0) along (0, 0, 1);
                        LimitDetectionByHeightStart: 4.99)")}});
}

TEST_F(Deburring, LooksForEdgesOnlyInTheSolidOfTheBoundaries) {
  const std::string square = R"("boundaries": [[[0, 0], [40, 0], [40, 20], [0, 20], [0, 0]]])";
  // Boundaries replace the height limits by a solid, mode 2, so no heights are sent.
  Check("deburr", {{.change = R"("tolerance": 0.25)",
                    .root = square + ", " + kTurnedWorkPlane,
                    .settings = Own("LimitDetectionMode: 2; LimitDetectionByHeightStart: -")}});
  // The solid is turned back out of the work plane, (x, y, z) becoming (6 - y, x - 5, z - 7). The
  // corner (40, 20) goes to (-14, 35), and the heights 4.75 and 30.25, already widened by the
  // tolerance, go to -2.25 and 23.25.
  EXPECT_EQ(BoundsOf("ContainmentBodySurface").min, cadcam::zxPoint3d(-14, -5, -2.25));
  EXPECT_EQ(BoundsOf("ContainmentBodySurface").max, cadcam::zxPoint3d(6, 35, 23.25));

  // Without heights no solid can be made, so nothing limits the detection. Here zHigh is missed
  // before zLow, the other way round from a job without boundaries.
  Check("deburr", {{.change = R"("zLow": null, "zHigh": null)",
                    .root = square,
                    .settings = Own("LimitDetectionMode: -"),
                    .warnings = {MissingText("zHigh"), MissingText("zLow")}}});

  // The square is not closed, so no solid comes of it. The job still runs, with a warning and
  // without any limit.
  ASSERT_EQ(Run("deburr", {.root = R"("boundaries": [[[0, 0], [40, 0], [40, 20]]])"}), "");
  EXPECT_THAT(host.warnings, Contains("Failed to construct containment solid from boundaries"));
  ExpectSettings(Own("LimitDetectionMode: -"));
}

}  // namespace
