/*
 * Draws random and awkward outlines, has the stock code turn them into regions, and checks those
 * regions point by point against a count of the outlines around each point. Small generators build
 * on one another: grids are rotated, jittered, scaled or copied to bring edges close to the
 * tolerance. Random draws come from one seeded Dice, so a seed replays both the outlines and the
 * probes that follow, as long as the order of the draws stays the same. A point must be covered
 * once where an odd number of outlines enclose it, and not at all elsewhere.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <numbers>
#include <sstream>

#include "EnclosureOracle.h"
#include "stock/zxiStockBoundaries.h"
#include "support/Dice.h"

namespace {

using arrangement::Point;
using support::Dice;
using Outlines = std::vector<Outline>;

constexpr double kTolerance = 0.001;
// Five tolerances, 0.005: how far from an outline a point must lie before the tests judge it.
constexpr double kMargin = 5 * kTolerance;
constexpr double kTurn = 2 * std::numbers::pi;

Point Polar(double radius, double angle) {
  return Point{std::cos(angle), std::sin(angle)} * radius;
}

Point GridPoint(Dice& dice, int size) {
  return {1.0 * dice.Whole(0, size), 1.0 * dice.Whole(0, size)};
}

template <class Make>
auto Several(int count, Make make) {
  // decltype does not call make, so it uses up no draws; the items are then made strictly in order
  // of i.
  std::vector<decltype(make(0))> items;
  for (int i = 0; i < count; ++i) items.push_back(make(i));
  return items;
}

Outline Star(Dice& dice, Point centre, double inner, double outer) {
  const int corners = dice.Whole(5, 14);
  return Several(
      corners, [&](int i) { return centre + Polar(dice.Real(inner, outer), kTurn * i / corners); });
}

Outlines Stars(Dice& dice) {
  return Several(dice.Whole(1, 5), [&](int) {
    return Star(dice, {dice.Real(0, 6), dice.Real(0, 6)}, 0.5, 5);
  });
}

Outlines GridRectangles(Dice& dice) {
  return Several(dice.Whole(2, 9), [&](int) {
    // The added (1, 1) keeps each side between 1 and 4 long, so no rectangle is flat.
    const Point corner = GridPoint(dice, 5), opposite = corner + GridPoint(dice, 3) + Point{1, 1};
    return Rectangle(corner.x, corner.y, opposite.x, opposite.y);
  });
}

Outlines GridPolygons(Dice& dice) {
  const int size = dice.Whole(2, 6);
  return Several(dice.Whole(1, 5), [&](int) {
    return Several(dice.Whole(3, 8), [&](int) { return GridPoint(dice, size); });
  });
}

Outlines Grid(Dice& dice) { return dice.Whole(0, 1) ? GridRectangles(dice) : GridPolygons(dice); }

Outlines Moved(Outlines outlines, const auto& move) {
  for (Outline& outline : outlines)
    for (Point& point : outline) point = move(point);
  return outlines;
}

// By any angle, or so that edges miss the axes by anything from a rounding error upwards.
Outlines Rotated(Dice& dice) {
  const double angle = dice.Whole(0, 1) ? dice.Real(0, kTurn) : std::pow(10, -dice.Real(2, 17));
  // An odd number of eighths brings the diagonals of the grid, rather than its sides, near the
  // axes.
  const Point axis = Polar(1, angle + dice.Whole(0, 7) * kTurn / 8);
  return Moved(Grid(dice), [&](Point p) { return Point{Dot(axis, p), Cross(axis, p)}; });
}

Outlines Jitter(Dice& dice, const Outlines& outlines) {
  // Either 0.3 to 3 tolerances, or a power of ten between one tolerance and a billionth of it.
  const double reach =
      kTolerance * (dice.Whole(0, 3) ? dice.Real(0.3, 3) : std::pow(10, -dice.Real(0, 9)));
  return Moved(outlines, [&](Point p) {
    return p + Point{dice.Real(-1, 1), dice.Real(-1, 1)} * reach;
  });
}

Outlines Jittered(Dice& dice) {
  return Jitter(dice, dice.Whole(0, 1) ? Grid(dice) : Rotated(dice));
}

Outlines SelfCrossing(Dice& dice) {
  return Several(dice.Whole(1, 3), [&](int) {
    return Several(dice.Whole(4, 16), [&](int) { return Point{dice.Real(0, 5), dice.Real(0, 5)}; });
  });
}

// Rings within rings, side by side and above one another.
Outlines Nested(Dice& dice) {
  Outlines outlines{Rectangle(-2, -2, 6, 6)};
  for (int nest = dice.Whole(1, 6); nest > 0; --nest) {
    const Point centre = GridPoint(dice, 2) * 2;
    // Each radius is 0.2 to 0.8 of the one before, down to 0.1, which gives a nest 2 to 11 rings:
    // 0.8^10 is 0.107 but 0.8^11 is 0.086.
    for (double radius = 1; radius > 0.1; radius *= dice.Real(0.2, 0.8))
      outlines.push_back(Star(dice, centre, 0.8 * radius, radius));
  }
  return outlines;
}

// Copies, some of them backwards or run through twice, exact or nearly so.
Outlines Repeated(Dice& dice) {
  Outlines outlines = dice.Whole(0, 1) ? Stars(dice) : Rotated(dice);
  for (int copies = dice.Whole(1, 5); copies > 0; --copies) {
    // Held by value, since emplace_back may move the storage and leave a reference dangling.
    // Earlier copies can be drawn too, so there are copies of copies.
    const Outline original = outlines[dice.Whole(0, static_cast<int>(outlines.size()) - 1)];
    Outline& copy = outlines.emplace_back(original);
    if (dice.Whole(0, 3) == 0) copy.insert(copy.end(), original.begin(), original.end());
    if (dice.Whole(0, 1) == 0) std::ranges::reverse(copy);
  }
  return dice.Whole(0, 1) ? outlines : Jitter(dice, outlines);
}

// Many edges through one point, or through a spot about as wide as the tolerance.
Outlines Spokes(Dice& dice) {
  const Outlines bowTies = Several(dice.Whole(2, 8), [&](int) {
    // The edges from hub + a to hub - a and from hub + b to hub - b both pass through the hub, so
    // 2 to 8 bow ties send 4 to 16 edges through it.
    const Point hub{0.1, 0.7}, a = Polar(3, dice.Real(0, kTurn)), b = Polar(2, dice.Real(0, kTurn));
    return Outline{hub + a, hub - a, hub + b, hub - b};
  });
  return dice.Whole(0, 2) ? Jitter(dice, bowTies) : bowTies;
}

// Whole figures only some tolerances across, or kilometres across and far from the origin.
Outlines Scaled(Dice& dice) {
  const double scale = std::pow(10, dice.Whole(0, 1) ? dice.Real(-2.5, -1) : dice.Real(2, 6));
  // The jitter comes after the scaling, so its reach stays a matter of tolerances whatever the
  // size of the figure.
  return Jitter(dice, Moved(Rotated(dice), [&](Point p) { return (p + Point{7, -9}) * scale; }));
}

// Most probes stand just clear of a corner or an edge, where small faces are.
Point Probe(Dice& dice, const Outlines& outlines) {
  // Needs at least one outline, and none of them empty.
  const Outline& outline = outlines[dice.Whole(0, static_cast<int>(outlines.size()) - 1)];
  const int corner = dice.Whole(0, static_cast<int>(outline.size()) - 1);
  const Point along = outline[(corner + 1) % outline.size()] - outline[corner];
  const double distance =
      dice.Whole(0, 2) ? kMargin * dice.Real(1, 4) : dice.Real(0, Length(along));
  // Draws below 0 are raised to 0, which starts the probe from the corner itself.
  const Point onEdge = outline[corner] + along * std::max(0.0, dice.Real(-0.3, 1));
  return onEdge + Polar(distance, dice.Real(0, kTurn));
}

std::string Describe(const Outlines& outlines) {
  std::ostringstream text;
  for (const Outline& outline : outlines) {
    // 17 digits restore a double exactly, and the braces let the text be pasted back as an
    // initialiser.
    text << std::setprecision(17) << "\n{";
    for (const auto& [x, y] : outline) text << '{' << x << ", " << y << "}, ";
    text << "},";
  }
  return text.str();
}

// Each region as its outer loop followed by its holes.
std::vector<Outlines> RegionsOf(const Outlines& outlines) {
  zxiStockBoundaries stock(ToCurves(outlines), 1, 0, {}, nullptr);
  stock.RemoveInvalidBoundaries();
  std::vector<Outlines> regions;
  for (const auto& [outer, holes] : stock.BuildRegions()) {
    regions.push_back({ToOutline(outer)});
    for (const zxiCurvePtr& hole : holes) regions.back().push_back(ToOutline(hole));
  }
  return regions;
}

// A hole given to the wrong region shows as a region that covers a point less than not at all.
bool CoverExactly(const std::vector<Outlines>& regions, Point point, int times) {
  for (const Outlines& loops : regions) {
    int cover = 0;
    // Relies on an outer loop winding -1 and a hole +1 around a point inside them. A point in a
    // hole then gets 1 - 1 = 0; if the hole sits in a region whose outer loop is elsewhere, it
    // gets -1.
    for (const Outline& loop : loops) cover -= Winding(loop, point);
    if (cover < 0) return false;
    times -= cover;
  }
  return times == 0;
}

testing::AssertionResult FollowsTheOddRule(const Outlines& outlines, Dice& dice) {
  const std::vector<Outlines> regions = RegionsOf(outlines);
  std::vector<EnclosureOracle> oracles;
  for (const Outline& outline : outlines) oracles.emplace_back(outline, kMargin);

  for (int probe = 0; probe < 200; ++probe) {
    const Point point = Probe(dice, outlines);
    int inside = 0;
    // all_of stops at the first oracle without an answer. The count in inside is then incomplete,
    // but clear is false and the count goes unused.
    const bool clear = std::ranges::all_of(oracles, [&](const EnclosureOracle& oracle) {
      const std::optional<bool> encloses = oracle.Encloses(point);
      inside += encloses.value_or(false);
      return encloses.has_value();
    });
    if (clear && !CoverExactly(regions, point, inside % 2)) {
      return testing::AssertionFailure() << point.x << ", " << point.y << " lies inside " << inside
                                         << " of" << Describe(outlines);
    }
  }
  return testing::AssertionSuccess();
}

TEST(Regions, AreWhatLiesInsideAnOddNumberOfBoundaries) {
  // The order decides what a seed replays: seed 13 takes family 13 % 10 = 3, which is Rotated.
  const std::array families{Stars,  GridRectangles, GridPolygons, Rotated, Jittered,
                            Nested, SelfCrossing,   Repeated,     Spokes,  Scaled};
  for (uint32_t seed = 0; seed < support::SeedCount(1000); ++seed) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    Dice dice(seed);
    const Outlines outlines = families[seed % families.size()](dice);
    // An exception counts as a failure of its own seed, and the loop goes on to the next.
    EXPECT_NO_THROW(EXPECT_TRUE(FollowsTheOddRule(outlines, dice)));
  }
}

// Each mend of such a tangle makes the next one, and the arrangement must come to rest all the
// same.
TEST(Regions, ComeOutOfLargeTangles) {
  Dice dice(1);
  const auto ring = [](double radius, double phase) {
    return Several(300, [&](int i) { return Polar(radius, kTurn * (i + phase) / 300); });
  };
  const auto bowTie = [](int i) {
    return Outline{Polar(3, i), Polar(-3, i), Polar(2, i + 0.5), Polar(-2, i + 0.5)};
  };
  const auto slat = [](int i) {
    const double shift = 0.7 * kTolerance * i;
    return Outline{{shift, 0}, {1 + 0.01 * i, shift}, {1 - shift, 1}, {0, 1 + shift}};
  };
  // In the first tangle the half step of phase sets the outer corners opposite the middles of the
  // inner edges. The middle of an outer edge lies at 1.0012 * cos(pi / 300) = 1.00115, so the gap
  // stays above one tolerance all round. In the last, the left ends of neighbouring slats are 0.7
  // of a tolerance apart, but those of the first and last are 28 apart.
  const std::pair<const char*, Outlines> tangles[] = {
      {"rings just over a tolerance apart", {ring(1, 0), ring(1 + 1.2 * kTolerance, 0.5)}},
      {"spokes", Several(60, bowTie)},
      {"spokes that just miss each other", Jitter(dice, Several(60, bowTie))},
      {"edges side by side, each near the next", Several(41, slat)},
  };
  for (const auto& [name, outlines] : tangles)
    EXPECT_TRUE(FollowsTheOddRule(outlines, dice)) << name;
}

// Each point is within the tolerance of the next, on its own outline or on the other.
TEST(Regions, KeepTheShapeOfOutlinesWithPointsCloserThanTheTolerance) {
  const auto circle = [](int count, double phase) {
    return Several(count, [&](int i) { return Polar(0.2, kTurn * (i + phase) / count); });
  };
  // The single circle has points 0.00063 apart. The three have their own points 0.0014 apart, but
  // a third of that lies between points of different circles. One and three are both odd, so the
  // inside is covered once either way.
  for (const Outlines& outlines :
       {Outlines{circle(2000, 0)}, {circle(900, 0), circle(900, 0.33), circle(900, 0.67)}}) {
    const std::vector<Outlines> regions = RegionsOf(outlines);
    for (double angle = 0; angle < kTurn; angle += 0.1) {
      ASSERT_TRUE(CoverExactly(regions, Polar(0.2 - kMargin, angle), 1)) << outlines.size();
      ASSERT_TRUE(CoverExactly(regions, Polar(0.2 + kMargin, angle), 0)) << outlines.size();
    }
  }
}

}  // namespace
