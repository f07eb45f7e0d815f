#include "utility/math/NURBSCurve.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "utility/Assert.h"

namespace Vexal {
namespace {

constexpr char kUnit[] = "util/utility/math/NURBSCurve";

bool checkKnots(const std::vector<double>& knots) {
  return std::ranges::adjacent_find(knots, [](double a, double b) { return !(b >= a); }) ==
         knots.end();
}

bool checkControlPoints(const std::vector<ControlPoint>& points) {
  return points.size() >= 2 && std::ranges::none_of(points, [](const ControlPoint& p) {
           return std::isnan(p.x) || std::isnan(p.y) || std::isnan(p.z) || std::isnan(p.w) ||
                  p.w == 0;
         });
}

}  // namespace

NURBSCurve::NURBSCurve(std::vector<ControlPoint> points, std::vector<double> knotVector)
    : controlPoints(std::move(points)), knots(std::move(knotVector)) {
  VEXAL_CHECK_AT(!controlPoints.empty() && knots.size() > controlPoints.size() + 1,
                 "!_controlPoints.empty() && !_knots.empty() && "
                 "(_knots.size() > (_controlPoints.size() + 1))",
                 kUnit, 213);
  VEXAL_CHECK_AT(checkKnots(knots), "checkKnots()", kUnit, 214);
  VEXAL_CHECK_AT(checkControlPoints(controlPoints), "checkControlPoints()", kUnit, 215);
}

}  // namespace Vexal
