#pragma once

#include <zxUtil/zx3dBoundingBox.h>

#include "input/zxiEnumerations.h"
#include "strategies/zxiStrategyBase.h"

// 3+2 clearing: roughs a part out of its stock in one fixed tool direction, or in several between
// which the machine turns the part and locks its rotary axes.
class zxiStrategyThreePlusTwo : public zxiStrategyBase {
 public:
  zxiStrategyThreePlusTwo(zxiJob* job, zxaPlatform* platform, zxaMessageReporter* reporter);

  void Configure(zxGeoLib& geoLib) override;
  bool UsesToolAxisLocking() const override;
  bool OutputsContactNormals() const override { return false; }

 private:
  void ConfigureRoughType(zxGeoLib& geoLib) const;
  void ApplyParameterSets(zxGeoLib& geoLib) const;
  void ConfigureClearancePlane(zxGeoLib& geoLib) const;
  void ConfigureLinkMoves(zxGeoLib& geoLib) const;
  void ConfigureRetraction(zxGeoLib& geoLib) const;
  void ConfigureFeedsAndRamp(zxGeoLib& geoLib) const;
  void ConfigureHolderCollisionControl(zxGeoLib& geoLib) const;
  void ApplyFixedSettings(zxGeoLib& geoLib) const;

  // zxiStrategyThreePlusTwoDirections.cpp
  void ConfigureDirections(zxGeoLib& geoLib) const;
  void ConfigureToolAxisMode(zxGeoLib& geoLib) const;
  void ConfigureSearchAngles(zxGeoLib& geoLib) const;
  void ConfigureMaxStockToLeave(zxGeoLib& geoLib) const;
  bool HasMachiningDirections() const;
  void SetMachiningDirections(zxGeoLib& geoLib) const;

  // zxiStrategyThreePlusTwoPasses.cpp
  void ConfigureStepover(zxGeoLib& geoLib) const;
  void ConfigureContours(zxGeoLib& geoLib) const;
  void ConfigurePassAngle(zxGeoLib& geoLib) const;
  void ConfigureStepdowns(zxGeoLib& geoLib) const;
  void ConfigureFlatAreas(zxGeoLib& geoLib) const;
  void ConfigureSmoothing(zxGeoLib& geoLib) const;
  void ConfigureRoughingTypeDetails(zxGeoLib& geoLib) const;
  void ConfigureFinishingPasses(zxGeoLib& geoLib) const;
  void ConfigureCompensation(zxGeoLib& geoLib, double cutterDiameter) const;
  void ConfigureFinishingLeads(zxGeoLib& geoLib) const;

  // zxiStrategyThreePlusTwoGeometry.cpp. The stock box is in work-plane coordinates.
  void ConfigureModelAndStockAllowances(zxGeoLib& geoLib) const;
  void ConfigureStock(zxGeoLib& geoLib, cadcam::zx3dBoundingBox& stockBox) const;
  void ConfigureVirtualFixture(zxGeoLib& geoLib, const cadcam::zx3dBoundingBox& stockBox) const;
  void ConfigureHeights(zxGeoLib& geoLib) const;
  void ConfigureBoundary(zxGeoLib& geoLib) const;
  void ConfigureBoundarySelection(zxGeoLib& geoLib) const;
  void ConfigureBoundarySilhouette(zxGeoLib& geoLib) const;
  BoundaryContainment ReadBoundaryContainment() const;
};
