#pragma once

#include <zxUtil/zxArrays.h>
#include <zxUtil/zxCoordinateSystem.h>

#include <vector>

#include "input/zxiCurvePtr.h"

class zxaMessageReporter;

// Builds a stock solid between two heights from closed curves drawn in a work plane. A point is
// stock when it lies inside an odd number of the curves.
class zxiStockBoundaries {
 public:
  zxiStockBoundaries(std::vector<zxiCurvePtr> curves, double firstHeight, double secondHeight,
                     const cadcam::zxCoordinateSystem& coordinateSystem,
                     const zxaMessageReporter* reporter);

  // Appends the two caps of each region, then a wall for each of their curves. False, after a
  // warning, when no boundary is usable.
  bool BuildStockFromBoundaries(zxSurfArray& out);

 private:
  // Closed polylines in the work plane's own coordinates.
  struct Region {
    zxiCurvePtr outerCurve;
    std::vector<zxiCurvePtr> holeCurves;
  };

  void RemoveInvalidBoundaries();
  void BuildRegions();
  void AddCapSurfaces(zxSurfArray& out) const;
  void AddWallSurfaces(zxSurfArray& out) const;

  zxiCurvePtr CurveToPlane(const zxiCurvePtr& curve) const;
  double HeightOffset(double height) const;
  zxiCurvePtr LiftCurve(const zxiCurvePtr& curve, double height) const;

  std::vector<zxiCurvePtr> curves_;
  std::vector<Region> regions_;
  double firstHeight_;
  double secondHeight_;
  cadcam::zxCoordinateSystem coordinateSystem_;
  const zxaMessageReporter* reporter_;
};
