/*
 * Builds small toolpaths in memory, streams them and checks the events and messages the host
 * receives. Build turns a list of moves into sections and move reports, Stream runs a new streamer
 * over them, and Outline does both and condenses the events into one line of text. The feed rates
 * in the shared machining parameters decide how a move is classed, so the fixture sets them before
 * a toolpath is built.
 */
#include <gmock/gmock.h>

#include "processing/zxiToolpathStreamer.h"
#include "strategies/zxiMessages.h"
#include "support/RecordingHost.h"
#include "zxaPlatform.h"

namespace {

using namespace cadcam;
using testing::ElementsAre;
using testing::IsEmpty;
using Compensation = zxCutterRadiusCompensationReport::Marker;
using Marker = zxLinkInterpolationReport::Marker;
using Texts = std::vector<std::string>;

constexpr double kCuttingFeed = 1000;
constexpr double kPlungeFeed = 300;
const zxPoint3d kUp{0, 0, 1};
// Of unit length, as 0.36 + 0.64 = 1, so it can serve as a tool axis unscaled.
const zxPoint3d kTilted{0, 0.6, 0.8};

enum class Section { Cut, Other, Connection, Approach, Retract, UnlistedLink };

// A five-axis move, in a section of its own.
struct Move {
  Section section = Section::Cut;
  zxPoint3d axis = kUp;
  double feed = kCuttingFeed;
  bool rapid = false;
  std::optional<Marker> marker{};
  std::optional<Compensation> compensation{};
};

class Streamer : public testing::Test {
 protected:
  Streamer() {
    geoLib.GetMachParam().SetFeedRate(kCuttingFeed);
    geoLib.GetMachParam().SetPlungeFeedRate(kPlungeFeed);
  }

  zxTPSection& AddSection(Section kind) {
    using Type = zxTPLink::LinkType;
    // Gives the section a group and subgroup of its own, so consecutive moves never share one.
    auto& subgroup = toolpath.Add().Add();
    if (kind == Section::Cut) return subgroup.Add<zxTPContour>();
    if (kind == Section::Other) return subgroup.Add();
    // A kind that is none of the three named here gets link type 7, to show how the streamer
    // treats a type it has no case for.
    return subgroup.Add<zxTPLink>(kind == Section::Connection ? Type::Connection
                                  : kind == Section::Approach ? Type::Approach
                                  : kind == Section::Retract  ? Type::Retract
                                                              : Type{7});
  }

  void Build(const std::vector<Move>& moves) {
    // Also drops the move reports of the toolpath built before, since the mapper belongs to the
    // toolpath.
    toolpath = {};
    for (const Move& move : moves) {
      zxTPSFit& fit = AddSection(move.section).Add();
      fit.Add<zx5axMove>(zxPoint3d{}, move.axis, move.feed, move.rapid);
      // Such a move gets no report at all, which is a different case from a report whose marker is
      // None.
      if (!move.marker && !move.compensation) continue;
      zxMoveReport::Compensation compensation;
      if (move.compensation)
        compensation = misc::MakeAutoPointer<zxCutterRadiusCompensationReport>(*move.compensation);
      // A report made here always has an interpolation, even if the move only names a
      // compensation, because the streamer throws on a report without one.
      const auto interpolation =
          misc::MakeAutoPointer<zxLinkInterpolationReport>(move.marker.value_or(Marker::None));
      toolpath.GetMoveReportsMapper().SetReport(fit.Last(),
                                                zxMoveReport(interpolation, compensation));
    }
  }

  void Stream(const zxiStreamOptions& options = {},
              const std::vector<zxiToolpathParameter>& parameters = {}) {
    // Leaves only the events of this run, so a test may stream several times.
    host.Clear();
    zxiToolpathStreamer streamer(host.ToolpathStream(),
                                 hasMessages ? host.MessageStream() : nullptr,
                                 &zxaPlatform::Instance(), &geoLib);
    streamer.SetToolpathParameters(parameters);
    streamer.Stream(toolpath, "op", options);
  }

  // What lies between opening and closing: a point as its movement code, a command by its meaning,
  // a parameter as "name=value".
  std::string Outline(const std::vector<Move>& moves, const zxiStreamOptions& options = {}) {
    Build(moves);
    Stream(options);
    std::string outline;
    // Leaves out the opening and closing events. At least two must have been recorded, or the
    // unsigned subtraction would wrap.
    for (const auto& event : std::span(host.toolpath).subspan(1, host.toolpath.size() - 2)) {
      if (!outline.empty()) outline += ' ';
      if (event.name == "OnCommand") {
        outline += event.code == 14u ? "lock" : event.code == 15u ? "unlock" : "?";
      } else {
        // An event without a code is taken for a parameter with two texts, so moves with contact
        // normals don't belong in an outline.
        outline += event.code ? std::to_string(*event.code) : event.texts[0] + "=" + event.texts[1];
      }
    }
    return outline;
  }

  support::RecordingHost host;
  zxGeoLib geoLib{measures::zxUnitsFactory::Units::Metric};
  zxToolPath toolpath;
  bool hasMessages = true;
};

TEST_F(Streamer, SendsEveryKindOfMoveInTheWorkPlane) {
  // The plane's x, y and z axes are the world's y, z and x. The point (11, 22, 33) lies (1, 2, 3)
  // from the origin (10, 20, 30) and so comes out as 2 3 1.
  geoLib.GetMachParam().SetWorkPlane(
      zxCoordinateSystem({10, 20, 30}, {0, 1, 0}, {0, 0, 1}, {1, 0, 0}));
  zxTPSection& cut = AddSection(Section::Cut);
  cut.Add().Add<zx3axMove>(zxPoint3d{11, 22, 33}, kCuttingFeed, false);
  zxTPSFit& fit = cut.Add();
  // Directions are turned but not shifted: the axis (0, 0.6, 0.8) becomes 0.6 0.8 0 and the normal
  // (1, 0, 0) becomes 0 0 1.
  fit.Add<zx5axMove>(zxPoint3d{14, 25, 36}, kTilted, kCuttingFeed, false, zxPoint3d{1, 0, 0});
  // This plain move leaves no event; the expected lines go straight from the contact normal to the
  // six-axis move.
  fit.Add(zxPoint3d{}, kCuttingFeed, false);
  // A six-axis move is sent as a five-axis point, here at the plane's origin.
  fit.Add<zx6axMove>(zxPoint3d{10, 20, 30}, kUp, kCuttingFeed, false);

  Stream({}, {{"rest", pvPath(pvPathText("jobs/rest.xbsrf"))}});
  Texts expected{"OnOpenPath op",
                 "OnParameter rest jobs/rest.xbsrf",
                 "OnPoint 2 3 1 0",
                 "OnPoint5D 5 6 4 0.6 0.8 0 0",
                 "OnPointAddContactNormal 0 0 1",
                 "OnPoint5D 0 0 0 0 1 0 0",
                 "OnClosePath op"};
  EXPECT_EQ(Lines(host.toolpath), expected);

  // Switching normals off removes just that event, and the parameter line is gone because none are
  // passed this time.
  Stream({.contactNormals = false});
  EXPECT_THAT(Lines(host.toolpath),
              ElementsAre(expected[0], expected[2], expected[3], expected[5], expected[6]));
}

TEST_F(Streamer, GivesEachMoveTheCodeOfItsSectionAndFeed) {
  using enum Section;
  // Rapid outranks the feed, so a rapid approach at plunge feed is 1, not 10. The feed counts as
  // plunge if it is off by 0.005 but not by 0.02, in either direction. Only approaches and
  // connections have a plunge code; retracts, unlisted links and other sections ignore it.
  const std::pair<Move, std::string> cases[] = {
      {{.section = Cut, .rapid = true}, "0"},
      {{.section = Approach, .feed = kPlungeFeed, .rapid = true}, "1"},
      {{.section = Approach, .feed = kPlungeFeed + 0.005}, "10"},
      {{.section = Approach, .feed = kPlungeFeed + 0.02}, "2"},
      {{.section = Approach, .feed = kPlungeFeed - 0.02}, "2"},
      {{.section = Retract, .feed = kPlungeFeed}, "3"},
      {{.section = Connection, .feed = kPlungeFeed - 0.005}, "8"},
      {{.section = Connection}, "6"},
      {{.section = UnlistedLink, .feed = kPlungeFeed}, "6"},
      {{.section = Other, .feed = kPlungeFeed}, "6"},
      {{.section = Other, .rapid = true}, "1"},
  };
  // Nothing of the section before may rub off.
  for (const auto& [move, code] : cases) {
    EXPECT_EQ(Outline({{Cut}, move}), "0 " + code);
    EXPECT_EQ(Outline({{Retract}, move}), "3 " + code);
  }
  // With cutting moves only, the approach and retract vanish. The lock follows the first point
  // sent, and the axis is released before the path closes.
  EXPECT_EQ(
      Outline({{Approach}, {Cut}, {Retract}}, {.toolAxisLocking = true, .cuttingMovesOnly = true}),
      "0 lock unlock");
}

// The lock goes out after the first move and is released at the end if still on. A marker takes
// effect after its own move: Started unlocks, Ended locks. Where the markers would allow a turn
// while locked or a cut while unlocked, the streamer puts in the command itself before the move
// and notes the fault.
TEST_F(Streamer, LocksTheToolAxisByTheMarkersUnlessTheyAreUnsafe) {
  const Move cut;
  const Move start{.section = Section::Retract, .marker = Marker::Started};
  const Move turn{.section = Section::Connection, .axis = kTilted};
  const Move end{.section = Section::Connection, .marker = Marker::Ended};
  // A link at plunge feed counts as cutting, so it may not run unlocked, whereas the approach at
  // another feed in the table may.
  const auto plunge = [](Section section) { return Move{section, kUp, kPlungeFeed}; };
  const std::string cutsUnlocked = "A cutting move has been found while the tool axis is unlocked.";
  const std::string turnsLocked = "A Multi-axis move has been found while the tool axis is locked.";
  const std::string endsLocked = "Interpolation ended while tool axis was already locked";
  // The axis is compared with that of the move before, not the first one: 1.8e-12 passes because
  // the step from 0.9e-12 is small, while a single step of 1.1e-12 counts as a turn. In the last
  // case the end move is both wrongly marked and turned while locked, and the marker is noted
  // first.
  const struct {
    std::vector<Move> moves;
    std::string outline;
    Texts faults{};
  } cases[] = {
      {{}, ""},
      {{start}, "3 lock unlock"},
      {{cut, start, turn, end, cut}, "0 lock 3 unlock 6 6 lock 0 unlock"},
      {{cut, start, {Section::Approach}}, "0 lock 3 unlock 2"},
      {{cut, {.axis = {0.9e-12, 0, 1}}, {.axis = {1.8e-12, 0, 1}}}, "0 lock 0 0 unlock"},
      {{cut, {.axis = {1.1e-12, 0, 1}}}, "0 lock unlock 0", {turnsLocked}},
      {{cut, start, cut}, "0 lock 3 unlock lock 0 unlock", {cutsUnlocked}},
      {{cut, start, plunge(Section::Approach)}, "0 lock 3 unlock lock 10 unlock", {cutsUnlocked}},
      {{cut, start, plunge(Section::Connection)}, "0 lock 3 unlock lock 8 unlock", {cutsUnlocked}},
      {{cut, end}, "0 lock 6 lock unlock", {endsLocked}},
      {{cut, start, start},
       "0 lock 3 unlock 3 unlock",
       {"Interpolation started while tool axis was unlocked."}},
      {{turn, end, cut}, "6 lock unlock 6 lock 0 unlock", {endsLocked, turnsLocked, cutsUnlocked}},
  };
  for (const auto& [moves, outline, faults] : cases) {
    SCOPED_TRACE(outline);
    EXPECT_EQ(Outline(moves, {.toolAxisLocking = true}), outline);
    EXPECT_EQ(host.debug, faults);
    // However many faults a path has, the user gets one warning; the single faults go to the debug
    // channel.
    EXPECT_EQ(host.warnings,
              faults.empty() ? Texts{} : Texts{MsgToolAxisLockingNotGenerated().to_utf8()});
  }
  // With locking off, the same kinds of marker and turn cause neither commands nor warnings.
  EXPECT_EQ(Outline({cut, turn, end, start, start, cut}), "0 6 6 3 3 0");
  EXPECT_THAT(host.warnings, IsEmpty());
}

TEST_F(Streamer, SendsCompensationOnlyWhereItChanges) {
  using enum Compensation;
  std::vector<Move> moves;
  // Center is the starting state, so the first move sends no parameter. The unlisted value 7 is
  // sent as ERROR with a warning and is remembered, so the return to Center is sent again.
  for (const Compensation side : {Center, Left, Left, Right, Compensation{7}, Center})
    moves.push_back({.compensation = side});
  // Puts two moves without compensation between the two Left ones. They must not reset the side,
  // or left would be sent twice.
  moves.insert(moves.begin() + 2, {Move{}, Move{.marker = Marker::None}});
  EXPECT_EQ(Outline(moves),
            "0 radiusCompensation=left 0 0 0 0 radiusCompensation=right 0 "
            "radiusCompensation=ERROR 0 radiusCompensation=center 0");
  EXPECT_THAT(host.warnings,
              ElementsAre("Invalid compensation provided in Zentrix toolpath move."));
}

TEST_F(Streamer, SendsTheFeedOfASlowCutAndWarnsOfAFastOne) {
  // A cut 0.05 below the cutting feed passes as equal, one 0.2 below gets a parameter. The
  // parameter is repeated for the second 999.8, as it holds for one move and not until the next
  // change. Links get neither parameter nor warning.
  EXPECT_EQ(Outline({{.feed = 999.95},
                     {.feed = 999.8},
                     {.feed = 999.8},
                     {.feed = 1000.01},
                     {.section = Section::Retract, .feed = 5},
                     {.section = Section::Retract, .feed = 5000}}),
            "0 adaptiveFeedrate=999.800000 0 adaptiveFeedrate=999.800000 0 0 3 3");
  EXPECT_THAT(host.warnings,
              ElementsAre("The move feed rate for a cutting move exceeds the cutting feed rate."));

  // Fixes the order before a point: first the unlock, then the compensation, then the feed.
  EXPECT_EQ(Outline({{}, {.axis = kTilted, .feed = 0.5, .compensation = Compensation::Left}},
                    {.toolAxisLocking = true}),
            "0 lock unlock radiusCompensation=left adaptiveFeedrate=0.500000 0");
}

TEST_F(Streamer, DropsTheAxisInThreeAxisOutputAndWarnsOfEachThatIsNotVertical) {
  geoLib.GetMachParam().SetCutTolerance(0.05);
  geoLib.GetMachParam().SetWorkPlane(zxCoordinateSystem({}, {0, 1, 0}, {0, 0, 1}, {1, 0, 0}));
  // Vertical here is the plane's z axis, the world's (1, 0, 0), so kUp is not vertical. The
  // tolerance of 0.05 applies to each component: the first axis is off by 0.04 in all three and
  // passes, although its distance from vertical is about 0.07. The opposite direction does not
  // count as vertical.
  const std::pair<zxPoint3d, bool> cases[] = {{{0.96, 0.04, -0.04}, false},
                                              {{1, -0.06, 0}, true},
                                              {{1, 0, 0.06}, true},
                                              {{-1, 0, 0}, true},
                                              {kUp, true}};
  for (const auto& [axis, warns] : cases) {
    // Two moves with the same axis show that the warning comes once per move, not once per path.
    Build({{.axis = axis}, {.axis = axis}});
    Stream({.threeAxisOutput = true});
    EXPECT_EQ(host.toolpath.at(2).Line(), "OnPoint 0 0 0 0");
    EXPECT_EQ(host.warnings, Texts(warns ? 2 : 0,
                                   "Non 3-axis move detected for a 3-axis toolpath. The tool axis "
                                   "has been ignored for this move."));
  }
}

TEST_F(Streamer, WarnsOfEachSectionThatBreaksTheAllowances) {
  const auto mark = [&]<class T>(uint32_t attribute, T value) {
    AddSection(Section::Cut).GetAttributes()[attribute] =
        misc::MakeAutoPointer<misc::TAnyType<T>>(value);
  };
  // Only attribute 20 holding the bool false leads to a warning. True, an integer 0 and attribute
  // 21 do not, so two of the five sections count.
  mark(20, false);
  mark(20, true);
  mark(20, 0);
  mark(21, false);
  mark(20, false);
  Stream();
  EXPECT_EQ(host.warnings, Texts(2, MsgGougeAllowancesNotRespected("Advanced Swarf").to_utf8()));

  hasMessages = false;
  // The sections that warned above are still in the toolpath, so this run has something to report
  // and nowhere to send it.
  EXPECT_NO_THROW(Stream());
  // The second move is both tilted and too fast, so faults arise here too; the events must come
  // out as usual without a message stream.
  EXPECT_EQ(Outline({{}, {.axis = kTilted, .feed = 2000}}, {true, true}), "0 lock unlock 0");
}

TEST_F(Streamer, LeavesThePathOpenAtAHoleInTheToolpath) {
  // An empty entry at each level from toolpath down to fit, and last a move whose report has no
  // interpolation.
  const std::function<void()> holes[] = {
      [&] { toolpath.Append({}); },
      [&] { toolpath.Add().Append({}); },
      [&] { toolpath.Add().Add().Append({}); },
      [&] { AddSection(Section::Cut).Append({}); },
      [&] { AddSection(Section::Cut).Add().Append({}); },
      [&] {
        zxTPSFit& fit = AddSection(Section::Cut).Add();
        fit.Add<zx5axMove>(zxPoint3d{}, kUp, kCuttingFeed, false);
        toolpath.GetMoveReportsMapper().SetReport(fit.Last(),
                                                  zxMoveReport(zxMoveReport::Interpolation()));
      },
  };
  for (const auto& addHole : holes) {
    // Starts again from one good move, so there is output before the hole.
    Build({Move{}});
    addHole();
    // The exception reaches the caller. What was sent before it stands, with neither an unlock nor
    // a closing event after it, and the move with the bad report is not sent.
    EXPECT_THROW(Stream({.toolAxisLocking = true}), misc::zxException);
    EXPECT_THAT(Lines(host.toolpath),
                ElementsAre("OnOpenPath op", "OnPoint5D 0 0 0 0 0 1 0", "OnCommand 14"));
  }
}

}  // namespace
