#pragma once

#include "input/zxiEnumerations.h"
#include "strategies/parsets/zxiParSetBase.h"
#include "strategies/parsets/zxiParSetLinking.h"

class zxMachiningAreaRoughingParams;
class zxTriangleMeshBasedTpCalcParams;
class zxiParSetBasic;

// What the two clearing strategies share: feeds, loads, radii, stepdowns, ramps, links and the
// stock from boundary curves.
class zxiParSetRoughing : public zxiParSetBase {
 public:
  using zxiParSetBase::zxiParSetBase;

  // Whether a straight ramp is the last one to fall back on rather than the first.
  void SetMultiAxisRampFallback(bool multiAxis) { multiAxisRampFallback_ = multiAxis; }
  RoughingType GetRoughingType() const;

  void SetFeedRates(zxGeoLib& geoLib) const;
  void SetLoads(zxGeoLib& geoLib) const;
  void SetAdaptiveCuttingRadius(zxGeoLib& geoLib) const;
  // Pegs are removed when the flat part of the tool's end has a radius above the threshold.
  void SetCornerPegs(double threshold, zxGeoLib& geoLib) const;
  void SetShortContourFilter(zxGeoLib& geoLib) const;
  void SetFineStepdown(double lowestStep, zxGeoLib& geoLib,
                       zxMachiningAreaRoughingParams& area) const;
  void SetDepthStepDefaults(zxGeoLib& geoLib, zxMachiningAreaRoughingParams& area) const;
  void SetCornerSmoothing(zxGeoLib& geoLib) const;
  void SetRoughingRamp(zxGeoLib& geoLib, const zxiParSetBasic& basic) const;
  void SetRoughingLinks(zxGeoLib& geoLib, const zxiParSetLinking& linking,
                        RetractionMode mode) const;

  // Unless the low height is kept, the stock reaches a fixed distance below it.
  void SetStockFromBoundaries(zxGeoLib& geoLib, bool keepLowHeight) const;
  // Also widens the box, which is in work-plane coordinates, by the stock.
  void SetStockFromBoundaries(zxGeoLib& geoLib, bool keepLowHeight,
                              cadcam::zx3dBoundingBox& box) const;

 private:
  bool IsAdaptive() const { return GetRoughingType() == RoughingType::Adaptive; }
  double DefaultOverlapThreshold() const;
  void SetCuttingRadii(double stepover, zxTriangleMeshBasedTpCalcParams& mesh) const;
  void SetLinkSmoothing(double stepover, zxTriangleMeshBasedTpCalcParams& mesh) const;

  bool multiAxisRampFallback_ = false;
};
