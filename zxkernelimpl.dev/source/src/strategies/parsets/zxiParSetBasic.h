#pragma once

#include <optional>

#include "files/pvPath.h"
#include "input/zxiEnumerations.h"
#include "strategies/parsets/zxiParSetBase.h"

class zxMachiningAreaRoughingParams;

// The shape of a ramp. Its sizes are percentages of the cutter diameter.
struct zxiRampSettings {
  zxiExpected<double> rampAngle;
  zxiExpected<double> taperAngle;
  zxiExpected<double> lengthPercent;
  zxiExpected<double> minimumDiameterPercent;
};

// The gaps to keep around the tool, by the engine's names: the job says shoulder, shaft and holder.
struct zxiToolClearances {
  std::optional<double> shaft;
  std::optional<double> arbor;
  std::optional<double> holder;
};

// What nearly every strategy sets: direction, ramps, rest stock, smoothing, spindle, steps,
// tolerance and tool clearances; and the curve files that the job's root names.
class zxiParSetBasic : public zxiParSetBase {
 public:
  using zxiParSetBase::zxiParSetBase;

  void SetLinkByZLevel(zxGeoLib& geoLib) const;
  void SetLinkDirection(zxGeoLib& geoLib) const;
  void SetLinkDirectionAndSpiral(zxGeoLib& geoLib) const;
  void SetRamp(zxGeoLib& geoLib) const;
  void SetRapidRetract(zxGeoLib& geoLib) const;
  void SetSmoothingMaxAngle(zxGeoLib& geoLib) const;
  void SetMaxAngleChange(zxGeoLib& geoLib) const;
  void SetSmoothingSpacing(zxGeoLib& geoLib) const;
  void SetSpindle(zxGeoLib& geoLib) const;
  void SetEntryPosition(zxGeoLib& geoLib) const;
  void SetMaximumStepdown(zxMachiningAreaRoughingParams& area) const;
  void SetStepover(zxGeoLib& geoLib) const;
  void SetRadialStockToLeave(zxGeoLib& geoLib) const;
  void SetCutTolerance(zxGeoLib& geoLib) const;
  void SetToolClearances(zxGeoLib& geoLib) const;

  bool HasRestSurfaces() const;
  void SetStockFromRestSurfaces(zxGeoLib& geoLib) const;
  // Also widens the box, which is in work-plane coordinates, by the stock.
  void SetStockFromRestSurfaces(zxGeoLib& geoLib, cadcam::zx3dBoundingBox& box) const;

  // These append to the array. An open machining boundary is closed with a straight line.
  void ReadBoundary3dCurves(zxCurvArray& curves) const;
  void ReadEdgeCurves(zxCurvArray& curves) const;
  // The file that a member of the root names; the empty path when it names none.
  pvPath GetRootPath(const char* key) const;
  pvPath InJobFolder(const pvString& name) const;

  bool IsSmoothingFilterOn() const;
  // The tolerance that is left to the engine once the host's smoothing has had its share.
  std::optional<double> GetCutTolerance() const;
  // The same, for a strategy that cannot go on without it.
  double RequireCutTolerance() const;
  std::optional<double> GetCutterDiameter() const;
  zxiToolClearances ReadToolClearances() const;

 private:
  void SetRampDetails(zxGeoLib& geoLib, RampType type) const;
  zxiRampSettings ReadRampSettings() const;
  zxiExpected<double> ReadRampSize(const char* diameterKey, const char* lengthKey,
                                   double cutterDiameter, const pvString& bothGiven) const;

  void ReadRootCurves(const char* key, zxCurvArray& curves) const;
};
