#pragma once

#include <zxUtil/zxTPoint.h>

#include <vector>

#include "geometry/io/Facets.h"
#include "utility/math/NURBSCurve.h"
#include "utility/math/TrimmedNURBSSurface.h"

// Surfaces, curves and facets as a model file holds them.
namespace shapes {

using Point = cadcam::zxPoint3d;
using Surface = Vexal::TrimmedNURBSSurface;
using Curve = Vexal::NURBSCurve;
using Facets = std::vector<Vexal::Facet>;

// It faces the side from which its corners run anticlockwise.
Surface Quad(const Point& a, const Point& b, const Point& c, const Point& d);
// A level rectangle that faces up.
Surface Plate(double x0, double y0, double x1, double y1, double z);
// The quad without the rectangle between two corners, given in fractions of its sides.
Surface WithHole(Surface quad, double u0, double v0, double u1, double v1);
// The four walls between two level rectangles, which are given as plates. They face outwards.
std::vector<Surface> Walls(const Surface& lower, const Surface& upper);
// The same surface facing the other way.
Surface Flipped(Surface surface);

// The smooth surface over a grid of control points; it passes through the four corners.
Surface Patch(const std::vector<std::vector<Point>>& rows);
// The smooth profile of control points (x, radius), turned about the X axis. With x rising, it
// faces outwards.
Surface Revolved(const std::vector<cadcam::zxPoint2d>& profile);

Curve Polyline(const std::vector<Point>& points);

// Coarse, to keep files small.
Facets Triangulated(const Surface& surface);

}  // namespace shapes
