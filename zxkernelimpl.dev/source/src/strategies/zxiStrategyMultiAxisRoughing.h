#pragma once

#include "strategies/zxiStrategyBase.h"

// Multi-axis clearing: removes the stock between floor surfaces and an optional ceiling, in layers
// that follow them, around the part and the fixtures.
class zxiStrategyMultiAxisRoughing : public zxiStrategyBase {
 public:
  zxiStrategyMultiAxisRoughing(zxiJob* job, zxaPlatform* platform, zxaMessageReporter* reporter);

  void Configure(zxGeoLib& geoLib) override;
  bool OutputsContactNormals() const override { return false; }
  zxiErrorTranslation MapGeoLibErrorToMessage(int32_t code) const override;

 private:
  void SetMethodAndPattern(zxGeoLib& geoLib) const;
  void SetCollisionChecks(zxGeoLib& geoLib) const;
  void ApplyParameterSets(zxGeoLib& geoLib) const;
  void DisableSpecialFeeds(zxGeoLib& geoLib) const;
  void SetStepover(zxGeoLib& geoLib) const;
  void SetStepdowns(zxGeoLib& geoLib) const;
  void SetCorners(zxGeoLib& geoLib) const;
  void SetSmoothing(zxGeoLib& geoLib) const;
  void SetUndercuts(zxGeoLib& geoLib) const;
  void SetDetectionLimit(zxGeoLib& geoLib) const;
  void SetAvoidPlunges(zxGeoLib& geoLib) const;
  void SetRotaryAxis(zxGeoLib& geoLib) const;

  // zxiStrategyMultiAxisRoughingGeometry.cpp
  void SetPartSurfaces(zxGeoLib& geoLib) const;
  void SetFloorSurfaces(zxGeoLib& geoLib) const;
  void SetCeilingSurfaces(zxGeoLib& geoLib) const;
  void SetFixtureSurfaces(zxGeoLib& geoLib) const;
  void SetBoundary(zxGeoLib& geoLib) const;
  void SetStock(zxGeoLib& geoLib) const;
};
