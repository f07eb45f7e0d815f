#pragma once

#include <zxUtil/zxArrays.h>
#include <zxUtil/zxCoordinateSystem.h>

#include <vector>

#include "input/zxiCurvePtr.h"

class zxaMessageReporter;

// Builds a stock solid from closed curves in a work plane and two heights above it. The curves may
// nest, overlap and cross: a point is stock when it lies inside an odd number of them.
class zxiStockBoundaries {
 public:
  // A connected piece of the stock's outline, as closed polylines in the work plane.
  struct Region {
    zxiCurvePtr outerCurve;
    std::vector<zxiCurvePtr> holeCurves;
  };

  zxiStockBoundaries(std::vector<zxiCurvePtr> curves, double firstHeight, double secondHeight,
                     const cadcam::zxCoordinateSystem& coordinateSystem,
                     const zxaMessageReporter* reporter);

  // Appends two caps for each region, then a wall for each of their curves. False, with a warning,
  // when none of the curves is a closed boundary.
  bool BuildStockFromBoundaries(zxSurfArray& surfaces);

  // These two steps alone lead from the curves to the regions.
  void RemoveInvalidBoundaries();
  const std::vector<Region>& BuildRegions();

 private:
  void AddCapSurfaces(zxSurfArray& surfaces) const;
  void AddWallSurfaces(zxSurfArray& surfaces) const;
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
