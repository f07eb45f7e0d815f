/*
 * Builds arrangements from boxes, circles and lone edges and compares their faces, depths, tags
 * and vertices with answers from separate, simpler geometry. Shapes are either drawn into one
 * plane and computed together, or computed one per plane and then overlaid, and both ways must
 * agree. The random tests probe points: a ray count finds the face at the point, and the signed
 * distance to each shape tells which tags that face must carry.
 */
#include "stock/arrangement/PlanarArrangement.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <limits>

#include "support/Dice.h"

namespace {

using arrangement::EdgeKind;
using arrangement::Point;
using support::Dice;
using testing::ElementsAre;
using testing::ElementsAreArray;

constexpr double kTolerance = 0.001;

// A lone edge, a convex polygon that runs anticlockwise, or a circle by its centre and radius.
struct Shape {
  // One point is the centre of a circle, two are the ends of a lone edge, and more are corners.
  std::vector<Point> points;
  double radius = 0;
  // Where on a circle its two arcs meet.
  double seam = 1;
};

Shape Circle(double x, double y, double radius) { return {{{x, y}}, radius}; }
Shape Box(double left, double bottom, double right, double top) {
  return {{{left, bottom}, {right, bottom}, {right, top}, {left, top}}};
}

void Draw(PlanarArrangement& plane, const Shape& shape) {
  const auto add = [&](Point point) { return plane.AddVertex(point.x, point.y); };
  if (shape.radius > 0) {
    const Point centre = shape.points[0];
    const auto at = [&](double a) {
      return centre + Point{std::cos(a), std::sin(a)} * shape.radius;
    };
    // The ends lie 2 radians apart, so the arcs are unequal: one spans 2 radians and the other the
    // remaining 4.28 or so.
    const int32_t a = add(at(shape.seam)), b = add(at(shape.seam + 2));
    plane.AddCurveEdge(a, b, centre, true, EdgeKind::LowerArc);
    plane.AddCurveEdge(b, a, centre, true, EdgeKind::LowerArc);
    return;
  }
  // Closing a loop over two points would add the same edge there and back, so a lone edge counts
  // as one side.
  const size_t sides = shape.points.size() == 2 ? 1 : shape.points.size();
  for (size_t i = 0; i < sides; ++i)
    plane.AddEdge(add(shape.points[i]), add(shape.points[(i + 1) % shape.points.size()]));
}

PlanarArrangement Arrange(const std::vector<Shape>& shapes) {
  PlanarArrangement plane(kTolerance);
  for (const Shape& shape : shapes) Draw(plane, shape);
  plane.Compute();
  return plane;
}

// The sources keep the order of the shapes, so that sources[i] can be matched with shapes[i] when
// tags are checked.
std::vector<PlanarArrangement> ArrangeEach(const std::vector<Shape>& shapes) {
  std::vector<PlanarArrangement> sources;
  for (const Shape& shape : shapes) sources.push_back(Arrange({shape}));
  return sources;
}

std::vector<uint64_t> SortedDepths(const PlanarArrangement& plane) {
  std::vector<uint64_t> depths;
  for (const auto& face : plane.faces) depths.push_back(face.depth);
  std::ranges::sort(depths);
  return depths;
}

// Positive inside; its size is at most the distance to the shape's edge.
double Inwards(const Shape& shape, Point point) {
  if (shape.radius > 0) return shape.radius - Length(point - shape.points[0]);
  double least = std::numeric_limits<double>::max();
  for (size_t i = 0; i < shape.points.size(); ++i) {
    const Point along = shape.points[(i + 1) % shape.points.size()] - shape.points[i];
    // The sides run anticlockwise, so the cross product is positive to the left of a side, and
    // dividing by its length gives the distance to its line. For Box(0, 0, 4, 4) and the point (1,
    // 2) the sides give 2, 3, 2 and 1, so the result is 1.
    least = std::min(least, Cross(along, point - shape.points[i]) / Length(along));
  }
  return least;
}

// The faces whose loops wind round the point otherwise than round a point outside them.
std::vector<size_t> FacesAt(const PlanarArrangement& plane, Point point) {
  std::vector<int> winding(plane.faces.size());
  // The count follows a ray straight up from the point. Far enough up it is in face 0, the outer
  // one, which therefore starts with one.
  winding[0] = 1;
  for (const auto& edge : plane.edges) {
    const auto curve = plane.CurveOf(edge);
    // The x range is half open, so a vertex shared by two edges on the ray counts once and a
    // vertical edge not at all.
    if (point.x < curve.start.x || point.x >= curve.end.x || YAtX(curve, point.x) < point.y)
      continue;
    // Passing an edge downwards swaps the face above it for the one below. Inside a lone box the
    // top edge takes face 0 from 1 to 0 and raises the box's face to 1. Below the box both edges
    // count, and the box's face cancels out.
    ++winding[edge.face[0]];
    --winding[edge.face[1]];
  }
  std::vector<size_t> faces;
  for (size_t face = 0; face < winding.size(); ++face)
    if (winding[face] != 0) faces.push_back(face);
  return faces;
}

TEST(PlanarArrangement, GivesTheFacesAndDepthsOfShapesThatCrossTouchAndNest) {
  // Depth is the fewest edges crossed on the way in from the outer face, with coinciding edges
  // counted separately, and not the number of shapes around a face. The gap between three circles
  // that touch each other lies in none of them, yet it has depth 2: into one circle and out again.
  const struct {
    const char* name;
    std::vector<Shape> shapes;
    std::vector<uint64_t> depths;
  } cases[] = {
      {"a box", {Box(0, 0, 1, 1)}, {0, 1}},
      {"a box twice", {Box(0, 0, 1, 1), Box(0, 0, 1, 1)}, {0, 2}},
      {"boxes nested", {Box(0, 0, 9, 9), Box(1, 1, 2, 2), Box(1, 3, 2, 4)}, {0, 1, 2, 2}},
      {"a doubled box cut", {Box(0, 0, 2, 2), Box(0, 0, 2, 2), Box(1, 1, 3, 3)}, {0, 1, 2, 3}},
      {"boxes joined within the tolerance", {Box(0, 0, 1, 3), Box(1.0005, 1, 2, 2)}, {0, 1, 1}},
      {"a circle", {Circle(0, 0, 1)}, {0, 1}},
      {"a circle twice, with two seams", {Circle(0, 0, 1), {{{0, 0}}, 1, 0.3}}, {0, 2}},
      {"circles nested", {Circle(0, 0, 3), Circle(0, 0, 2), Circle(0.5, 0, 1)}, {0, 1, 2, 3}},
      {"circles crossing", {Circle(0, 0, 2), Circle(1, 1, 2)}, {0, 1, 1, 2}},
      {"circles touching sideways", {Circle(0, 0, 1), Circle(3, 0, 2)}, {0, 1, 1}},
      {"circles touching on top", {Circle(0, 0, 1), Circle(0, 3, 2)}, {0, 1, 1}},
      {"circles touching inside", {Circle(0, 0, 10), Circle(3, 4, 5)}, {0, 1, 2}},
      {"a gap between three circles",
       {Circle(0, 0, 1), Circle(3, 0, 2), Circle(0, 4, 3)},
       {0, 1, 1, 1, 2}},
      {"two circles filling a third",
       {Circle(0, 0, 2), Circle(0, 1, 1), Circle(0, -1, 1)},
       {0, 1, 1, 2, 2}},
      {"a circle across a box", {Box(0, 0, 4, 4), Circle(4, 2, 1)}, {0, 1, 1, 2}},
      {"a circle round a box", {Box(-3, -4, 3, 4), Circle(0, 0, 5)}, {0, 1, 1, 1, 1, 2}},
      {"a circle filling a box", {Box(-1, -1, 1, 1), Circle(0, 0, 1)}, {0, 1, 1, 1, 1, 2}},
  };
  for (const auto& [name, shapes, depths] : cases) {
    EXPECT_THAT(SortedDepths(Arrange(shapes)), ElementsAreArray(depths)) << name;
    EXPECT_THAT(SortedDepths(PlanarArrangement::Overlay(ArrangeEach(shapes))),
                ElementsAreArray(depths))
        << name << ", overlaid";
  }
}

// On a grid, circles and boxes touch all the time.
std::vector<Shape> RandomShapes(Dice& dice) {
  const double angle = dice.Whole(0, 1) * dice.Real(0, 7);
  // Two of the five choices keep the shapes exactly on the grid, 0.5 scatters them, and the small
  // ones produce near misses on both sides of the merging distance.
  const double reach = std::array{0.0, 0.0, 0.5, kTolerance, 3 * kTolerance}[dice.Whole(0, 4)];
  const auto shaken = [&](double value) { return value + dice.Real(-reach, reach); };
  const Point axis{std::cos(angle), std::sin(angle)};

  std::vector<Shape> shapes;
  for (int count = dice.Whole(2, 6); count > 0; --count) {
    const double x = shaken(dice.Whole(0, 4)), y = shaken(dice.Whole(0, 4));
    // With a reach of at most 0.5 the size stays at 0.5 or more, so a radius is positive and a box
    // keeps its anticlockwise order.
    const double size = shaken(dice.Whole(1, 3));
    Shape shape = dice.Whole(0, 2) ? Circle(x, y, size) : Box(x, y, x + size, y + 2);
    // This is a rotation by the negative angle. It keeps lengths and the sense of the corners, on
    // which Inwards relies.
    for (Point& point : shape.points) point = {Dot(axis, point), Cross(axis, point)};
    shape.seam = dice.Whole(0, 1) * dice.Real(0, 7);
    shapes.push_back(shape);
  }
  return shapes;
}

testing::AssertionResult TagsFacesRightly(const std::vector<Shape>& shapes, Dice& dice) {
  const std::vector<PlanarArrangement> sources = ArrangeEach(shapes);
  const PlanarArrangement overlay = PlanarArrangement::Overlay(sources);
  for (int probe = 0; probe < 200; ++probe) {
    const Point point =
        shapes[probe % shapes.size()].points[0] + Point{dice.Real(-3, 3), dice.Real(-3, 3)};
    // Merging may shift edges a little, so close to one the right answer is open. As Inwards never
    // overstates the distance, this may skip more points than necessary, but none that is too
    // close.
    const auto isNear = [&](auto& shape) {
      return std::abs(Inwards(shape, point)) < 5 * kTolerance;
    };
    if (std::ranges::any_of(shapes, isNear)) continue;

    const std::vector<size_t> faces = FacesAt(overlay, point);
    if (faces.size() != 1)
      return testing::AssertionFailure() << faces.size() << " faces at a point";
    // The expected tags are the face's own index under the overlay's generation, plus one tag for
    // each source: a lone shape has face 0 outside and face 1 inside, so the comparison with 0
    // gives the index.
    std::vector tags{PlanarArrangement::MakeTag(faces[0], overlay.generationId)};
    for (size_t i = 0; i < shapes.size(); ++i)
      tags.push_back(
          PlanarArrangement::MakeTag(Inwards(shapes[i], point) > 0, sources[i].generationId));
    // Just the expected list is sorted, so the overlay has to hold its tags in ascending order.
    std::ranges::sort(tags);
    if (tags != overlay.faces[faces[0]].tags)
      return testing::AssertionFailure() << "wrong tags at " << point.x << ", " << point.y;
  }
  return testing::AssertionSuccess();
}

void CheckRandomShapes(uint32_t seed) {
  SCOPED_TRACE(testing::Message() << "seed " << seed);
  Dice dice(seed);
  EXPECT_NO_THROW(EXPECT_TRUE(TagsFacesRightly(RandomShapes(dice), dice)));
}

TEST(PlanarArrangement, TagsEachFaceOfAnOverlayWithTheCirclesAndBoxesThatContainIt) {
  for (uint32_t seed = 0; seed < support::SeedCount(500); ++seed) CheckRandomShapes(seed);
}

TEST(PlanarArrangement, CutsArcsThatCrossBetweenTwoEndsThatWereNotMerged) {
  for (const uint32_t seed : {726, 784, 19437}) CheckRandomShapes(seed);
}

TEST(PlanarArrangement, MovesAVertexOntoTheEdgesAndVerticesNearIt) {
  // A moved vertex lands on the mean of what it merges with. Between edges at heights 0 and
  // 0.0012, the point at 0.0004 is within 0.001 of both and ends at 0.0006. At exactly one
  // tolerance nothing moves, so the limit itself is excluded.
  const struct {
    const char* name;
    std::vector<Shape> others;
    Point from, to;
  } cases[] = {
      {"one edge", {{{{0, 0}, {10, 0}}}}, {5, 0.0005}, {5, 0}},
      {"two edges", {{{{0, 0}, {10, 0}}}, {{{0, 0.0012}, {10, 0.0012}}}}, {5, 0.0004}, {5, 0.0006}},
      {"a vertex", {{{{0, 0}, {10, 0}}}}, {10.0006, 0}, {10.0003, 0}},
      {"an edge one tolerance away", {{{{0, 0}, {10, 0}}}}, {5, 0.001}, {5, 0.001}},
  };
  for (auto [name, shapes, from, to] : cases) {
    // The far end is out of reach of the other shapes, so only the near end can be moved.
    shapes.push_back({{from, {20, 20}}});
    EXPECT_TRUE(std::ranges::any_of(Arrange(shapes).vertices, [goal = to](Point vertex) {
      return Within(vertex, goal, 1e-12);
    })) << name;
  }
}

TEST(PlanarArrangement, LeavesEachVertexAClusterOfItsOwnOnceComputed) {
  for (const auto& shapes :
       std::vector<std::vector<Shape>>{{Box(0, 0, 4, 4)},
                                       {Box(0, 0, 4, 4), Box(2, 2, 6, 6)},
                                       {{{{0, 0}, {10, 0}}}, {{{5, 0.0005}, {20, 20}}}}}) {
    // The last case has a vertex half a tolerance off an edge, which covers a plane where merging
    // took place.
    const PlanarArrangement plane = Arrange(shapes);
    for (int32_t v = 0; v < std::ssize(plane.vertices); ++v)
      EXPECT_EQ(plane.vertices[v].cluster, v) << shapes.size() << " shapes";
  }
}

// Rounding can put a point computed along a line just past its end.
TEST(ArcPrimitives, KeepTheMeetingsOfALineAndAnArcWithinTheLine) {
  Dice dice(7);
  const arrangement::Curve arc{EdgeKind::UpperArc, {-1, 0}, {1, 0}, {0, 0}};
  for (int i = 0; i < 10000; ++i) {
    const double angle = dice.Real(0.1, 3.0);
    const Point onArc{std::cos(angle), std::sin(angle)};
    // This end is at most about 0.71 from the centre and the other lies on the unit arc, so the
    // line meets the arc right at its end, where rounding matters most.
    const Point inside{dice.Real(-0.5, 0.5), dice.Real(0, 0.5)};
    // Here minmax returns references, so both points have to be named variables that outlive them.
    const auto [start, end] = std::minmax(onArc, inside);
    const arrangement::Curve line{EdgeKind::Line, start, end, {}};
    for (const Point point : LineArcIntersections(line, arc, kTolerance)) {
      // The comparison allows no slack: a point past the end by a single rounding step fails.
      EXPECT_TRUE(start.x <= point.x && point.x <= end.x) << i;
      EXPECT_TRUE(std::min(start.y, end.y) <= point.y && point.y <= std::max(start.y, end.y)) << i;
    }
  }
}

TEST(PlanarArrangement, MakesALoneEdgeAHoleOfTheFaceAroundIt) {
  const PlanarArrangement plane = Arrange({Box(0, 0, 4, 4), {{{1, 1}, {1, 2}}}});
  // The lone edge encloses nothing, so it adds no face to the outer one and the box.
  ASSERT_THAT(SortedDepths(plane), ElementsAre(0, 1));
  ASSERT_EQ(plane.faces[1].holes.size(), 1u);
  EXPECT_EQ(Point(plane.Arrival(plane.faces[1].holes[0])), (Point{1, 1}));
}

TEST(PlanarArrangement, OrdersTheEndsOfAnEdgeAndRefusesOneWithoutLength) {
  PlanarArrangement plane(kTolerance);
  const int32_t a = plane.AddVertex(0, 1), b = plane.AddVertex(0, 0), likeA = plane.AddVertex(0, 1);
  bool swapped = false;
  EXPECT_EQ(plane.AddEdge(a, likeA), PlanarArrangement::kNone);
  // The x values are equal, so the lower y comes first and the ends are swapped. Index 0 shows
  // that the refused edge took no place in the list.
  EXPECT_EQ(plane.AddEdge(a, b, &swapped), 0u);
  EXPECT_TRUE(swapped);
  EXPECT_EQ(plane.edges[0].start, b);
}

TEST(PlanarArrangement, TakesOneGenerationIdAndPassesTagsThroughAnOverlayOfOverlays) {
  std::vector sources = ArrangeEach({Box(0, 0, 3, 3), Box(1, 1, 2, 2)});
  // A second Compute must not take a new generation id, or the ids of the two sources would no
  // longer be neighbours.
  sources[0].Compute();
  EXPECT_EQ(sources[1].generationId, sources[0].generationId + 1);

  // The point (0.5, 0.5) is in the large box but outside the small one, hence the tags 1 and 0.
  // They must survive the second overlay, which may add tags of its own.
  const auto twice = PlanarArrangement::Overlay(std::vector{PlanarArrangement::Overlay(sources)});
  EXPECT_THAT(twice.faces[FacesAt(twice, {0.5, 0.5})[0]].tags,
              testing::IsSupersetOf({PlanarArrangement::MakeTag(1, sources[0].generationId),
                                     PlanarArrangement::MakeTag(0, sources[1].generationId)}));
  EXPECT_TRUE(PlanarArrangement::Overlay({}).faces.empty());
}

TEST(PlanarArrangement, RefusesCoordinatesThatItCannotWorkWith) {
  using Limits = std::numeric_limits<double>;
  // Neighbouring doubles near 1e15 are 0.125 apart, far coarser than the tolerance of 0.001. NaN
  // is listed because it makes ordinary range comparisons false.
  for (const double far : {1e15, -1e200, Limits::max(), Limits::infinity(), Limits::quiet_NaN()})
    EXPECT_THROW(Arrange({Box(0, 0, far, 1)}), PlanarArrangement::Intractable) << far;
}

}  // namespace
