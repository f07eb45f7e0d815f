/*
 * Checks how link distances, leads, retraction, transitions, initial tool orientation and angle
 * steps in a job become engine settings and warnings. Each test gives the fixture's Check the name
 * of an example job and a list of cases; a case alters some job values and states the settings,
 * and where needed the warnings, expected from them. A dash in a settings string means that the
 * setting must not be set, which is how the tests show that a group of values is dropped as a
 * whole. Swarf, geodesic and rotary-pocket examples are used because the mapping differs between
 * strategies.
 */
#include <gmock/gmock.h>

#include "StrategyFixture.h"

namespace {

using namespace support;
using testing::Contains;
using LinkingSet = StrategyFixture;

const std::string kNoLeadType = "Lead arc type not found. Using default.";
const std::string kNoRadius = "Lead radius not found. Using defaults.";
const std::string kNoRetraction =
    "No, unknown or invalid retraction policy set. Using default leads and links.";
const std::string kNoTransition =
    "No, unknown or invalid transition type set. Using default leads and links.";

TEST_F(LinkingSet, SetsTheDistancesTogetherOrNotAtAll) {
  // The first case changes nothing and pins the example's own values. Losing only exitFeedDistance
  // is tolerated: the separate approach and retract distances give way to one FeedPlaneIncremental
  // of 2, and no warning is due.
  Check("swarf",
        {{.settings = "UserDefinedExitFeedDistanceFlg: true; ApproachFeedPlaneIncremental: 2; "
                      "RetractFeedPlaneIncremental: 1.5; FeedPlaneIncremental: -"},
         {.change = R"("exitFeedDistance": null)",
          .settings = "UserDefinedExitFeedDistanceFlg: -; FeedPlaneIncremental: 2; "
                      "AirMoveSafetyDistance: 5; RetractPlaneIncremental: 10"}});
  // Each of these three distances is required, so text in place of one number must hold back the
  // other settings as well, although their own values are still good. The key has to be a
  // std::string, because adding a char to a plain const char* would move the pointer instead of
  // joining text.
  for (const std::string key : {"rapidDistance", "entryFeedDistance", "airMoveSafetyDistance"}) {
    Check("swarf", {{.change = '"' + key + R"(": "far")",
                     .settings = "ApproachFeedPlaneIncremental: -; AirMoveSafetyDistance: -; "
                                 "RetractPlaneIncremental: -",
                     .warnings = {"Link distances not found."}}});
  }
}

TEST_F(LinkingSet, ShapesALeadOnlyWhenItHasATypeAndARadius) {
  const auto in = [](const char* settings) { return In("LeadInDefaultParams", settings); };
  // Zero is a valid radius for the example's lead type, while -1 is not. A tangential lead is
  // stricter and refuses zero. When only its sweep is absent, the type and ArcDiaOverToolDia are
  // still set and ArcSweep alone is left out. In the last case a leadOutRadius of 5 arrives as a
  // MinArcRadius of 2.5, and a null useEntry counts as false after its warning.
  Check("geodesic",
        {{.change = R"("leadInRadius": 0)", .settings = in("Type: 14; ArcRadius: 0")},
         {.change = R"("leadInRadius": -1)", .settings = in("Type: -"), .warnings = {kNoRadius}},
         {.change = R"("leadInType": null)", .settings = in("Type: -"), .warnings = {kNoLeadType}},
         {.change = R"("leadInType": "arc")", .warnings = {kNoLeadType}},
         {.change = R"("leadInType": "tangential", "leadInRadius": 0, "leadInSweep": 30)",
          .settings = in("Type: -; ArcSweep: -"),
          .warnings = {kNoRadius}},
         {.change = R"("leadInType": "tangential")",
          .settings = in("Type: 1; ArcSweep: -; ArcDiaOverToolDia: 100; ArcRadius: -"),
          .warnings = {"Lead sweep not found. Using defaults."}},
         {.change = R"("useEntry": null, "useExit": true, "leadOutType": "automatic",
                       "leadOutRadius": 5)",
          .settings = in("Type: -") + In("LeadOutDefaultParams", "Type: 14; MinArcRadius: 2.5") +
                      InEachMove("Entry.EnabledFlg: false; Exit.EnabledFlg: true",
                                 {"GapsAlongCut", "LinkBetweenSlices", "LinkBetweenPasses"}) +
                      "FirstEntry.EnabledFlg: false; FirstEntry.Type: -; "
                      "LastExit.EnabledFlg: true; LastExit.Type: 0",
          .warnings = {MissingText("useEntry")}}});
}

// One bad value of the pair must also hold back the good one. With both null only the retraction
// warning appears, so the retraction is judged first and the transition is not reported after it
// fails.
TEST_F(LinkingSet, AppliesTheRetractionAndTheTransitionTogetherOrNotAtAll) {
  const auto actions = [](const std::string& retract, const std::string& transition) {
    return In("GapsAlongCut",
              "LargeMoveHandling.Action: " + retract + "; SmallMoveHandling.Action: " + transition);
  };
  const std::string none = actions("-", "-");
  // Job numbers are not engine numbers: here retraction 0 becomes 2 and 1 stays 1, while
  // transition 0 becomes 2, 2 becomes 4 and 4 becomes 3. The 12 in the third case comes from the
  // example's own retraction.
  Check("geodesic",
        {{.change = R"("retractStrategy": 0, "transitionType": 0)", .settings = actions("2", "2")},
         {.change = R"("retractStrategy": 1, "transitionType": 2)", .settings = actions("1", "4")},
         {.change = R"("transitionType": 4)", .settings = actions("12", "3")},
         {.change = R"("retractStrategy": 2)", .settings = none, .warnings = {kNoRetraction}},
         {.change = R"("retractStrategy": null, "transitionType": null)",
          .settings = none,
          .warnings = {kNoRetraction}},
         {.change = R"("transitionType": 3)", .settings = none, .warnings = {kNoTransition}}});
  // Read before the rotary-pocket cases run, so that the message can only come from the geodesic
  // ones.
  EXPECT_THAT(host.debug, Contains("Applying BLEND retraction policy"));

  // The same pair of zeros that gives 2 and 2 for geodesic gives 5 and 5 here.
  Check("rotary-pocket",
        {{.change = R"("retractStrategy": 0, "transitionType": 0)", .settings = actions("5", "5")},
         {.change = R"("retractStrategy": 3)", .settings = none, .warnings = {kNoRetraction}},
         {.change = R"("transitionType": null)", .settings = none, .warnings = {kNoTransition}}});
}

TEST_F(LinkingSet, KeepsTheInitialOrientationOnlyUpToAPlaneAndWithATiltingMachine) {
  // Ends with a comma so that a case can append its own members to it.
  const std::string keep = R"("keepInitialOrientation": true, )";
  const std::string plane =
      keep + R"("clearanceAreaType": "plane", "clearanceArea_orientation_mode": "automatic", )";
  const auto refusal = [](const std::string& what) {
    return "Keep initial orientation incompatible with " + what +
           ". Defaulting to not restricting initial orientation.";
  };
  // A bad distance costs only the distance, and the flag stays on. The last case pairs polar
  // machining with the example's own clearance area and expects one warning, about the area, so
  // that check comes ahead of the one on the machining type.
  Check("geodesic",
        {{.change = plane + R"("distanceFromRapid": 4)",
          .settings = "ChangeToolDir2ClearanceDirFlg: true; ToolInitialOrientationDistance: 4"},
         {.change = plane + R"("distanceFromRapid": -1)",
          .settings = "ChangeToolDir2ClearanceDirFlg: true; ToolInitialOrientationDistance: -",
          .warnings = {OutOfBoundsText("distanceFromRapid")}},
         {.change = plane + R"("multiAxisMachiningType": "polar")",
          .settings = "ChangeToolDir2ClearanceDirFlg: -",
          .warnings = {refusal("machining type")}},
         {.change = keep + R"("multiAxisMachiningType": "polar")",
          .settings = "ChangeToolDir2ClearanceDirFlg: -",
          .warnings = {refusal("defined clearance area type")}}});
}

TEST_F(LinkingSet, SetsTheAngleStepsAndTheGapSize) {
  // One negative stayDownDistance must leave both gap sizes unset but be reported once.
  Check("geodesic", {{.change = R"("rapidInterpolationTiltAngle": 7, "smoothingFilterMaxAngle": 3)",
                      .settings = "AngleStepForRapidMoves: 7; AngleStepForFeedMoves: 3"},
                     {.change = R"("stayDownDistance": -1)",
                      .settings = "GapsAlongCut.GapSize: -; LinkBetweenSlices.GapSize: -",
                      .warnings = {OutOfBoundsText("stayDownDistance")}}});
}

}  // namespace
