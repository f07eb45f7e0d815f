/*
 * Calculates toolpaths on small parts whose right answer follows from plain geometry and checks
 * the moves against it. A test sets tool, parameters and surfaces on an Operation and then asks
 * for its cuts, as single moves or grouped into passes. Unless a test changes them, the tool is a
 * ball of radius 3 and the stepover is 2, and the expected numbers build on that. The last two
 * tests cover calculations that must fail, with the right error and without a toolpath left
 * behind.
 */
#include <gmock/gmock.h>
#include <zxgeolib/zxSurfaceBuilder.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

#include "Operation.h"
#include "Shapes.h"

namespace {

using namespace operation;
using Multiaxis = zxMultiaxisRoughingBasedTpCalcParams;
using shapes::IsRefusedWith;
using testing::IsEmpty;
using testing::Not;

// This leaves room for rounding alone, which suits flat parts; tests on round parts use wider
// bounds.
constexpr double kExact = 1e-9;

double DistanceToCube(const zxPoint3d& p) {
  // The cube reaches from -10 to 10 on each axis, so a coordinate counts only by its excess over
  // 10. The point (13, 14, 0) gives 3 and 4, and so a distance of 5.
  const auto beyond = [](double x) { return std::max(std::abs(x) - 10, 0.0); };
  return std::hypot(beyond(p.x), beyond(p.y), beyond(p.z));
}

zxSurfArray Disc(double height) {
  zxSurfArray surfaces;
  surfaces.AddSurface(zxSurfaceBuilder::CreateTrimmedPlanSurface({0, 0, 1}, height,
                                                                 {zxTrimLoop(shapes::Circle(10))}));
  return surfaces;
}

TEST(Calculation, KeepsABallOneRadiusAndTheStockFromAConvexPart) {
  // The slanted work plane makes the passes cross the cube's edges at an angle.
  const cadcam::zxCoordinateSystem slanted({5, -3, 2}, zxPoint3d(2, 2, -1) / 3,
                                           zxPoint3d(-1, 2, 2) / 3, zxPoint3d(2, -1, 2) / 3);
  for (const auto& workPlane : {cadcam::zxCoordinateSystem(), slanted}) {
    for (const zxCode axes : {Axes::kThreeAxis, Axes::kFourAxis, Axes::kFiveAxis}) {
      SCOPED_TRACE(axes);
      Operation op(Methods::kGeodesic, axes);
      op.params.SetWorkPlane(workPlane);
      op.params.SetStockRemain(0.25);
      op.SetMachiningSurfaces(Cube());
      const auto cuts = op.Cuts();
      ASSERT_THAT(cuts, Not(IsEmpty()));
      for (const auto& move : cuts) {
        // A position is the tip of the tool, so the centre of the ball lies 3 further up the tool
        // axis.
        const zxPoint3d centre = move.GetPosition() + move.GetToolAxis() * 3;
        const zxPoint3d normal = move.GetPotentialSurfaceCPOrient();
        // The radius 3 and the stock of 0.25 add up to 3.25.
        ASSERT_NEAR(DistanceToCube(centre), 3.25, kExact);
        // Going back from the centre along the normal has to reach the cube. This proves that the
        // normal has unit length and points from the contact to the tool.
        ASSERT_NEAR(DistanceToCube(centre - normal * 3.25), 0, kExact);

        const zxPoint3d axis = workPlane.AbsoluteDirToRelativeDir(move.GetToolAxis());
        // The number of axes decides what may tilt: with three the tool stays on the work plane's
        // z axis, with four it has no x component there, and with five it follows the surface
        // normal, which is compared in absolute coordinates.
        const double astray = axes == Axes::kThreeAxis  ? Distance(axis, {0, 0, 1})
                              : axes == Axes::kFourAxis ? axis.x
                                                        : Distance(move.GetToolAxis(), normal);
        ASSERT_NEAR(astray, 0, kExact);
        ASSERT_NEAR(axis.Length(), 1, kExact);
      }
    }
  }
}

TEST(Calculation, RestsFlatAndRoundedToolsOnASlope) {
  // This is the unit normal of the quad below: its sides (40, 0, 30) and (0, 20, 0) have the cross
  // product (-600, 0, 800).
  const zxPoint3d normal(-0.6, 0, 0.8);
  for (const double corner : {0.0, 1.0, 5.0}) {
    Operation op;
    op.UseTool(10, corner);
    op.SetMachiningSurfaces(Meshes(Quad({}, {40, 0, 30}, {0, 20, 0})));
    // How far the rim of the tool reaches past its tip towards the slope.
    const double reach = (5 - corner) * 0.6 + corner * (1 - 0.8);
    // The slope passes through the origin, so the dot product is the height of the tip above it.
    // For the diameter of 10, a flat tool needs 5 * 0.6 = 3, a corner of 1 needs 2.4 + 0.2 = 2.6,
    // and the ball needs 5 * 0.2 = 1.
    for (const auto& move : op.Cuts())
      EXPECT_NEAR(Dot(move.GetPosition(), normal), reach, kExact) << corner;
  }
}

TEST(Calculation, DoublesThePassesWhenTheStepoverIsHalved) {
  for (const double stepover : {4.0, 2.0, 1.0, 0.1}) {
    Operation op;
    op.params.SetMaxStepoverDistance(stepover);
    op.SetMachiningSurfaces(Plate());
    const auto passes = op.Passes();
    // The plate is 20 wide, so a stepover of 4 gives five passes, at y = 2, 6, 10, 14 and 18.
    // Rounding is needed since 0.1 has no exact binary form.
    ASSERT_EQ(std::ssize(passes), std::lround(20 / stepover));
    double y = stepover / 2;
    for (const auto& pass : passes) {
      EXPECT_NEAR(pass.front().GetPosition().y, y, kExact);
      EXPECT_NEAR(Distance(pass.front().GetPosition(), pass.back().GetPosition()), 40, kExact);
      y += stepover;
    }
  }
}

TEST(Calculation, TurnsEveryOtherPassRoundWhenCuttingBothWays) {
  for (const zxCode bothWays : {0, 1}) {
    Operation op;
    op.params.SetCurMachType(bothWays);
    op.SetMachiningSurfaces(Plate());
    const auto passes = op.Passes();
    for (size_t i = 1; i < passes.size(); ++i) {
      // Passes run along x over a length of 40. Cutting one way, the next pass starts back at the
      // first side, 40 away; cutting both ways, it starts at the x where the last one ended.
      const double jump = passes[i].front().GetPosition().x - passes[i - 1].back().GetPosition().x;
      EXPECT_NEAR(std::abs(jump), bothWays ? 0 : 40, kExact);
    }
  }
}

TEST(Calculation, FindsTheGeometryAndTheStockToLeaveOfEachMethod) {
  struct Case {
    zxCode method;
    zxCode multiaxisType;
    double height;
  };
  for (const auto [method, type, height] : {Case{Methods::kGeodesic, 0, 1.5},
                                            {Methods::kSwarf, 0, 1.5},
                                            {Methods::kDeburring, 0, 1.5},
                                            {Methods::kTriangleMesh, 0, 1.75},
                                            {Methods::kRotary, 0, 2.5},
                                            {Methods::kMultiaxis, Multiaxis::kRoughing, 3.1},
                                            {Methods::kMultiaxis, Multiaxis::kFloor, 3.2},
                                            {Methods::kMultiaxis, Multiaxis::kWall, 4.3},
                                            {Methods::kMultiaxis, Multiaxis::kRest, 4.3}}) {
    // Each kind of geometry gets a height of its own and each kind of stock a fraction of its own,
    // so the z of a cut tells which pair was used. For example 1.75 is the machining surface at 1
    // plus the axial offset 0.75, and 4.3 is the wall at 4 plus its stock 0.3. Heights from 5 up
    // would betray the drive surfaces or the stock.
    Operation op(method);
    op.SetMachiningSurfaces(Plate(1));
    op.SetRotaryMachiningGeos({{Plate(2)}, {}});
    op.SetFloorSurfaces(Disc(3));
    op.SetWallSurfacesAsNURBS(Disc(4));
    op.SetDriveSurfArray(Disc(5));
    op.SetStockDefinition(Plate(6));
    op.params.SetStockRemain(0.5);
    op.params.SetRadialOffset(0.25);
    op.params.SetAxialOffset(0.75);
    if (method == Methods::kTriangleMesh) op.params.SetStockRemainType(1);
    op.methods.GetMultiaxisRoughingBasedTpCalcParams().SetMachiningType(type);
    op.methods.GetMultiaxisRoughingBasedTpCalcParams().SetFloorStockToLeave(0.1);
    op.methods.GetWaflParams().SetFloorStockToLeave(0.2);
    op.methods.GetWaflParams().SetWallStockToLeave(0.3);
    for (const auto& move : op.Cuts())
      ASSERT_NEAR(move.GetPosition().z, height, kExact) << method << " " << type;
  }
}

TEST(Calculation, CutsAdditionalSetsAndFallsBackOnDriveSurfaces) {
  const auto heights = [](Operation& op) {
    std::set<long> found;
    for (const auto& move : op.Cuts()) found.insert(std::lround(move.GetPosition().z));
    return found;
  };
  Operation op;
  op.SetDriveSurfArray(Disc(5));
  EXPECT_THAT(heights(op), testing::ElementsAre(5));
  // Once there are machining surfaces, the drive surface at 5 must drop out, although it is still
  // set.
  op.SetMachiningSurfaces(Plate(1));
  op.AddAdditionalMachiningSurface(Plate(2));
  op.AddAdditionalMachiningSurface(Plate(3));
  EXPECT_THAT(heights(op), testing::ElementsAre(1, 2, 3));
}

TEST(Calculation, CirclesARotaryPartBetweenItsAxialLimits) {
  Operation op(Methods::kRotary);
  op.SetRotaryMachiningGeos({{Shaft()}, {}});
  op.methods.GetRotaryMachiningBasedTpCalcParams().SetAxialLimitStart(10.0);
  op.methods.GetRotaryMachiningBasedTpCalcParams().SetAxialLimitEnd(20.0);
  const auto passes = op.Passes();
  // The limits are 10 apart and the stepover is 2, which makes five passes. They are centred in
  // their strips, so the first is at x = 11 and the last at 19.
  ASSERT_EQ(passes.size(), 5u);
  double x = 11;
  for (const auto& pass : passes) {
    EXPECT_NEAR(Distance(pass.front().GetPosition(), pass.back().GetPosition()), 0, kExact);
    for (const auto& move : pass) {
      const zxPoint3d radial = move.GetPosition() - zxPoint3d(x, 0, 0);
      // The tool points away from the shaft's axis. This bound is wider than the one on the
      // radius, as a direction taken from an approximated round surface strays more than a
      // position does.
      ASSERT_NEAR(Distance(radial, move.GetToolAxis() * 10), 0, 0.5);
      ASSERT_NEAR(radial.Length(), 10, 0.01);
      ASSERT_NEAR(radial.x, 0, kExact);
    }
    x += 2;
  }
}

TEST(Calculation, CutsTheWallBetweenGuideCurvesWhicheverWayTheyRun) {
  // The middle point has no partner on the lower curve, so the two cannot simply be paired point
  // by point.
  const zxCurve upper = zxCurve::Polyline({{0, 3, 8}, {20, 3, 8}, {40, 3, 8}});
  const zxCurve lower = zxCurve::Polyline({{0, -3, 0}, {40, -3, 0}});
  for (const zxCurve& top : {upper, upper.Reversed()}) {
    for (const zxCurve& bottom : {lower, lower.Reversed()}) {
      Operation op(Methods::kSwarf);
      op.SetUpperEdgeCurve(top);
      op.SetLowerEdgeCurve(bottom);
      for (const auto& move : op.Cuts()) {
        const zxPoint3d centre = move.GetPosition() + zxPoint3d(0, 0, 3);
        // The wall rises by (0, 6, 8) from the lower curve to the upper, and (0, -0.8, 0.6) is the
        // unit normal to it. The centre of the ball must therefore be its radius of 3 away.
        ASSERT_NEAR(Dot(centre - lower.GetStartPoint(), {0, -0.8, 0.6}), 3, kExact);
      }
    }
  }
}

TEST(Calculation, CutsTheWallBetweenClosedGuideCurvesWhereverTheyStart) {
  const zxCurve circle = shapes::Circle(10);
  const zxCurve fromTheLeft = shapes::Circle(-10);
  for (const zxCurve& lower : {circle, circle.Reversed(), fromTheLeft, fromTheLeft.Reversed()}) {
    Operation op(Methods::kSwarf, Axes::kFiveAxis);
    op.SetUpperEdgeCurve(shapes::Circle(10, {0, 0, 8}));
    op.SetLowerEdgeCurve(lower);
    const auto passes = op.Passes();
    // The wall is 8 high, so the stepover of 2 gives four passes.
    EXPECT_EQ(passes.size(), 4u);
    for (const auto& pass : passes) {
      // With five axes the tip itself touches the wall, so it stays at radius 10. If points on
      // opposite sides were paired, the wall would narrow halfway up and the radius would fall
      // well short.
      for (const auto& move : pass)
        ASSERT_NEAR(std::hypot(move.GetPosition().x, move.GetPosition().y), 10, 0.02);
    }
  }
}

TEST(Calculation, SaysWithTheCodeOfItsMethodThatThereIsNothingToCut) {
  // The order of the sides turns this normal down, away from the tool. The next part has parallel
  // sides and thus no area.
  const zxMeshArray underside = Meshes(Quad({}, {0, 20, 0}, {40, 0, 0}));
  const zxMeshArray line = Meshes(Quad({}, {1, 0, 0}, {2, 0, 0}));
  for (const auto& [method, code] : {std::pair(Methods::kGeodesic, 2189),
                                     {Methods::kSwarf, 2189},
                                     {Methods::kMultiaxis, 2189},
                                     {Methods::kRotary, 2189},
                                     {Methods::kDeburring, 8204}}) {
    for (const zxMeshArray& part : {zxMeshArray(), underside, line}) {
      Operation op(method);
      op.SetMachiningSurfaces(part);
      EXPECT_THAT([&] { op.Calculate(); }, testing::Throws<misc::zxException>(testing::Property(
                                               &misc::zxException::GetErrorCode, code)));
    }
  }
}

TEST(Calculation, RefusesHostileValuesAndKeepsNoStaleToolpath) {
  struct Case {
    const char* words;
    std::function<void(Operation&)> spoil;
  };
  const auto slivers = [](Operation& op) {
    zxMeshArray meshes;
    // A sliver has almost no area, but at 90,000 long in y it takes 45,000 passes at a stepover of
    // 2. A limit that looked at area would miss it.
    for (int i = 0; i < 50; ++i) meshes.AddMesh(Quad({}, {1e-9, 0, 0}, {0, 90'000, 0}));
    op.SetMachiningSurfaces(meshes);
  };
  const auto directions = [](size_t count, const zxPoint3d& direction) {
    // The capture is by value because the lambda runs after the direction passed in, a temporary,
    // has gone.
    return [=](Operation& op) {
      op.methods.SetMethod(Methods::kTriangleMesh);
      auto& mesh = op.methods.GetTriangleMeshBasedTpCalcParams();
      mesh.SetMultipleDirectionsFlg(true);
      mesh.SetMachiningDirectionsForMesh(std::vector(count, direction));
    };
  };
  // The words are a fragment of the expected message. Values like 1e308 are finite, so a test for
  // infinity alone would let them through.
  const Case cases[] = {
      {"stepover is too small", [](Operation& op) { op.params.SetMaxStepoverDistance(1e-300); }},
      {"stepover is too small", slivers},
      {"stepover must be", [](Operation& op) { op.params.SetMaxStepoverDistance(0.0); }},
      {"stepover must be", [](Operation& op) { op.params.SetMaxStepoverDistance(-1.0); }},
      {"tolerance must be", [](Operation& op) { op.params.SetCutTolerance(0.0); }},
      {"feed rate must be", [](Operation& op) { op.params.SetFeedRate(-5.0); }},
      {"too far", [](Operation& op) { op.SetMachiningSurfaces(Plate(1e308)); }},
      {"too far", [](Operation& op) { op.params.SetStockRemain(1e308); }},
      {"too far", [](Operation& op) { op.params.GetLinkParams().SetFeedPlaneIncremental(1e308); }},
      {"negative", [](Operation& op) { op.params.GetLinkParams().SetFeedPlaneIncremental(-1.0); }},
      {"No tool", [](Operation& op) { op.SetToolInfo({}); }},
      {"diameter", [](Operation& op) { op.UseTool(0, 0); }},
      {"corner radius", [](Operation& op) { op.UseTool(6, -1); }},
      {"null", directions(1, {})},
      {"too many machining directions", directions(100'000, {0, 0, 1})},
  };
  for (const auto& [words, spoil] : cases) {
    Operation op;
    op.SetMachiningSurfaces(Plate());
    // This run has to succeed first, so that there is a toolpath which the refused run can be seen
    // to discard.
    op.Calculate();
    spoil(op);
    EXPECT_THAT([&] { op.Calculate(); }, IsRefusedWith(words));
    EXPECT_TRUE(op.GetToolPath().IsNull()) << words;
  }
}

}  // namespace
