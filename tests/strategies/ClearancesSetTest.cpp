/*
 * Checks how the clearance area of a job becomes engine settings, and when it falls back to
 * automatic or stops the job. Helpers put together the text of the keys: kValues holds the
 * numbers, Area the type and the modes, and leaving either part out shows what the job does
 * without it. An unknown mode brings a warning and an automatic setting, while a user-defined mode
 * whose value is missing is a failure.
 */
#include "StrategyFixture.h"

namespace {

using namespace support;
using ClearancesSet = StrategyFixture;

// All the values differ, so a setting shows which key it came from. The trailing comma means that
// Area or other keys must follow.
const std::string kValues = R"("clearanceAreaDirection": [0, 3, 4],
    "clearanceAreaPosition": [1, 2, 3], "clearanceAreaHeight_value": 40,
    "clearanceAreaCylinderRadius_value": 50, "clearanceAreaSphereRadius_value": 60, )";

// An area whose modes are the given words; a mode that is left out is missing from the job.
std::string Area(const std::string& type, const std::map<std::string, std::string>& modes) {
  // Mode names carry their own underscore where the key has one: "_origin" gives
  // clearanceArea_origin_mode, but "Height" gives clearanceAreaHeight_mode. There is no comma at
  // the end, so further keys must bring one.
  std::string members = R"("clearanceAreaType": ")" + type + '"';
  for (const auto& [name, mode] : modes)
    members += R"(, "clearanceArea)" + name + R"(_mode": ")" + mode + '"';
  return members;
}

std::string UnknownMode(const std::string& what) {
  return "Missing or unknown Clearance Area " + what + " mode. Using automatic.";
}

const std::string kUser = "userDefined";
const std::string kAutomatic = "automatic";

TEST_F(ClearancesSet, RefusesAnAreaThatDoesNotSuitTheMachine) {
  for (const auto& [machine, suitable] :
       {std::pair<std::string, std::string>{"three_axis", "plane"},
        {"polar", "plane"},
        {"four_axis", "cylinder"},
        {"five_axis", "plane cylinder sphere"}}) {
    for (const std::string area : {"automatic", "plane", "cylinder", "sphere"}) {
      // Searching the list as plain text works because no area's name is part of another's. Run
      // returns the text of the failure, which is empty on success.
      const bool suits = area == kAutomatic || suitable.find(area) != std::string::npos;
      EXPECT_EQ(Run("geodesic", {.change = Area(area, {}) + R"(, "multiAxisMachiningType": ")" +
                                           machine + '"'}),
                suits ? "" : "Clearance Area Type is not compatible with Machining Type.")
          << area << " for " << machine;
    }
  }
  // An unknown machine stops the job, but an unknown area only brings a warning and the automatic
  // type, 3.
  const std::string unknown = "Missing or unknown machining type.";
  Check("geodesic", {{.change = R"("multiAxisMachiningType": null)", .failure = unknown},
                     {.change = R"("multiAxisMachiningType": "six_axis")", .failure = unknown},
                     {.change = Area("cone", {}),
                      .settings = "LinkParams.ClearanceType: 3",
                      .warnings = {"Missing or unknown Clearance Area Type. Using automatic."}}});
}

TEST_F(ClearancesSet, GivesAPlaneAHeightOnlyWithADirection) {
  const std::string automatic =
      "LinkParams.ClearanceType: 0; ClearanceAxis: 6; ClearancePlaneHeightDefinition: 0; "
      "PlaneCustomDirection: -; ClearancePlaneHeight: -";
  const std::string whole = Area("plane", {{"_orientation", kUser}, {"Height", kUser}});
  // The height counts only under a user-defined direction. With an automatic one it is dropped,
  // and with an unknown one only the direction is warned of, though the height mode is missing
  // too. The last two cases leave out kValues and show the order of the checks: first the
  // direction is missed, then, once it is given, the height.
  Check("geodesic",
        {{.change = kValues + whole,
          .settings = "ClearanceAxis: 3; PlaneCustomDirection: (0, 3, 4); "
                      "ClearancePlaneHeightDefinition: 1; ClearancePlaneHeight: 40"},
         {.change = kValues + Area("plane", {{"_orientation", kUser}}),
          .settings = "ClearanceAxis: 3; ClearancePlaneHeightDefinition: 0",
          .warnings = {UnknownMode("plane height")}},
         {.change = kValues + Area("plane", {{"_orientation", kAutomatic}, {"Height", kUser}}),
          .settings = automatic},
         {.change = kValues + Area("plane", {{"_orientation", "up"}}),
          .settings = automatic,
          .warnings = {UnknownMode("plane direction")}},
         {.change = whole, .failure = MissingText("clearanceAreaDirection")},
         {.change = whole + R"(, "clearanceAreaDirection": [0, 0, 1])",
          .failure = MissingText("clearanceAreaHeight_value")}});
}

TEST_F(ClearancesSet, GivesACylinderARadiusOnlyWithAWholeAxis) {
  const auto cylinder = [](const std::string& direction, const std::string& origin,
                           const std::string& radius) {
    return kValues +
           Area("cylinder",
                {{"_orientation", direction}, {"_origin", origin}, {"CylinderRadius", radius}});
  };
  const std::string noRadius = "CylinderClearanceRadiusDefinition: 1; ClearanceRadius: -; ";
  // A radius is sent only if direction and origin are both user-defined; if either is automatic,
  // the other is still sent but the radius is not. Here 0 stands for a given point or radius and 1
  // for an automatic one. In the last case the radius mode is unknown as well, but it is never
  // reached, so there are two warnings and not three.
  Check("geodesic",
        {{.change = cylinder(kUser, kUser, kUser),
          .settings = "LinkParams.ClearanceType: 1; ClearanceAxis: 3; "
                      "CylinderCustomDirection: (0, 3, 4); CylinderThroughPointDefinition: 0; "
                      "CylinderThroughPoint: (1, 2, 3); CylinderClearanceRadiusDefinition: 0; "
                      "ClearanceRadius: 50"},
         {.change = cylinder(kUser, kUser, "?"),
          .settings = noRadius,
          .warnings = {UnknownMode("cylinder radius")}},
         {.change = cylinder(kUser, kAutomatic, kUser),
          .settings = noRadius + "ClearanceAxis: 3; CylinderThroughPointDefinition: 1"},
         {.change = cylinder(kAutomatic, kUser, kUser),
          .settings = noRadius + "ClearanceAxis: 6; CylinderThroughPointDefinition: 0"},
         {.change = cylinder("?", "?", "?"),
          .warnings = {UnknownMode("cylinder direction"), UnknownMode("cylinder position")}}});
}

TEST_F(ClearancesSet, GivesASphereARadiusOnlyWithACentre) {
  const std::string whole = Area("sphere", {{"_origin", kUser}, {"SphereRadius", kUser}});
  // The numbers run the other way from the cylinder's: 1 is a given centre or radius and 0 an
  // automatic one. Without a centre mode the radius stays automatic even though its own mode and
  // value are given. The last case has no values at all, and the centre is the first to be missed.
  Check("geodesic",
        {{.change = kValues + whole,
          .settings = "LinkParams.ClearanceType: 2; ClearanceSpherePositionDefinition: 1; "
                      "SphereAroundPoint: (1, 2, 3); ClearanceSphereRadiusDefinition: 1; "
                      "ClearanceRadius: 60"},
         {.change = kValues + Area("sphere", {{"_origin", kUser}}),
          .settings = "ClearanceSphereRadiusDefinition: 0; ClearanceRadius: -",
          .warnings = {UnknownMode("sphere radius")}},
         {.change = kValues + Area("sphere", {{"SphereRadius", kUser}}),
          .settings = "ClearanceSpherePositionDefinition: 0; ClearanceSphereRadiusDefinition: 0",
          .warnings = {UnknownMode("sphere position")}},
         {.change = whole, .failure = MissingText("clearanceAreaPosition")}});
}

}  // namespace
