/*
 * Runs the geodesic example job with some members changed and compares the engine settings and
 * warnings that result. A dash in the expected settings stands for no value. Refused values here
 * don't stop the job: they leave a default behind and a warning.
 */
#include "PocketJobs.h"
#include "StrategyFixture.h"

namespace {

using namespace pocket;
using namespace support;
using MultiAxisSet = StrategyFixture;

TEST_F(MultiAxisSet, SendsTheOutputAndTheTiltThatSuitTheMachine) {
  CheckWords("geodesic", "multiAxisMachiningType", "CurOutputType",
             {{"three_axis", 2}, {"polar", 2}, {"four_axis", 1}, {"five_axis", 0}});
  // -180 is accepted, while 180.5 is refused and leaves the tilt at 0. On a four axis machine the
  // same member goes to the locked axis instead.
  Check("geodesic", {{.change = R"("tiltAngle": -180)",
                      .settings = "TiltAngleFixed: -180; Locked5thAxisValue: -"},
                     {.change = R"("tiltAngle": -20, "multiAxisMachiningType": "four_axis")",
                      .settings = "TiltAngleFixed: 0; Locked5thAxisValue: -20"},
                     {.change = R"("tiltAngle": "20")", .settings = "TiltAngleFixed: 0"},
                     {.change = R"("tiltAngle": 180.5)",
                      .settings = "TiltAngleFixed: 0",
                      .warnings = {OutOfBoundsText("tiltAngle")}}});
}

TEST_F(MultiAxisSet, KeepsTheTiltLimitsInOrder) {
  const std::string limits =
      R"("toolAxisLimits": true, "toolAxisLimitReferenceZ": "tool_orientation", )";
  // The upper limit is held against the lower one that was accepted: 20 is refused below 30, but
  // passes once 181 has been refused and the start is 0.
  Check("geodesic", {{.change = limits + R"("minimumTilt5Axis": 30, "maximumTilt5Axis": 60)",
                      .settings = "LimitsFlg: true; WOrtAngleLimitFlg: true; ToolConeAxisType: 2; "
                                  "WOrtAngleLimitStart: 30; WOrtAngleLimitEnd: 60"},
                     {.change = limits + R"("minimumTilt5Axis": 30, "maximumTilt5Axis": 20)",
                      .settings = "WOrtAngleLimitStart: 30; WOrtAngleLimitEnd: 180",
                      .warnings = {OutOfBoundsText("maximumTilt5Axis")}},
                     {.change = limits + R"("minimumTilt5Axis": 181, "maximumTilt5Axis": 20)",
                      .settings = "WOrtAngleLimitStart: 0; WOrtAngleLimitEnd: 20",
                      .warnings = {OutOfBoundsText("minimumTilt5Axis")}}});
}

TEST_F(MultiAxisSet, MeasuresTheLimitsFromTheSetupAsTheWorkPlaneSeesIt) {
  const std::string limits =
      R"("toolAxisLimits": true, "minimumTilt5Axis": 0, "maximumTilt5Axis": 60)";
  const std::string setup = limits + R"(, "toolAxisLimitReferenceZ": "setup")";
  const std::string fromZ = "ToolConeAxisType: 2; ToolConeAxisUserDefDirDef: -";
  // The view's Z axis is the model's Y axis, which the turned work plane takes to X, hence (1, 0,
  // 0). The view's origin plays no part: (1, 2, 3) would become (7, 5, 10).
  Check("geodesic",
        {{.change = setup,
          .root = kTurnedWorkPlane + ", " + ViewAlongY("toolAxisLimitReferenceView"),
          .settings = "ToolConeAxisType: 3; ToolConeAxisUserDefDirDef: (0, 0, 0) along (1, 0, 0)"},
         {.change = setup, .settings = fromZ, .warnings = {MissingText("views")}},
         {.change = limits,
          .settings = fromZ,
          .warnings = {"Missing or invalid tool axis reference."}}});
}

}  // namespace
