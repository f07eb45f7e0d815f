#pragma once

#include <vector>

#include "input/zxiCurvePtr.h"
#include "input/zxiPoint.h"

// The polyline that passes point k at parameter k, without repeated points. Null when fewer than
// two are left.
zxiCurvePtr CreatePolylineCurve2d(const std::vector<zxiPoint2d>& points);
zxiCurvePtr CreatePolylineCurve3d(const std::vector<zxiPoint3d>& points);

// The curve of these three must not be null.
std::vector<zxiPoint2d> GetUVCurvePoints(const zxiCurvePtr& curve);
std::vector<zxiPoint3d> GetCurveControlPoints(const zxiCurvePtr& curve);
zxiCurvePtr LiftUVCurveToZ(const zxiCurvePtr& curve, double z);
