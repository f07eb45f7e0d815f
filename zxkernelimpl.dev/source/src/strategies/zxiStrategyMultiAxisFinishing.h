#pragma once

#include <vector>

#include "input/zxiEnumerations.h"
#include "strategies/zxiStrategyBase.h"

class zxWaflFinishingParams;

// Multi-axis finishing: finishes walls, floors, or the rest that earlier finishing left between
// them. It can write the boundary of its own rest to a file, for a later job to finish.
class zxiStrategyMultiAxisFinishing : public zxiStrategyBase {
 public:
  zxiStrategyMultiAxisFinishing(zxiJob* job, zxaPlatform* platform, zxaMessageReporter* reporter);

  void Configure(zxGeoLib& geoLib) override;
  void PostCalculate(zxGeoLib& geoLib,
                     std::vector<zxiToolpathParameter>& parameters) const override;
  zxiErrorTranslation MapGeoLibErrorToMessage(int32_t code) const override;

 private:
  MultiAxisFinishingType FinishingType() const;
  // The engine's block for a wall or floor job.
  zxWaflFinishingParams& WallOrFloorParams(zxGeoLib& geoLib) const;

  void ConfigureMethod(zxGeoLib& geoLib) const;
  void ConfigurePattern(zxGeoLib& geoLib) const;
  void ConfigureFloorPattern(zxGeoLib& geoLib) const;
  void ConfigureWallPattern(zxGeoLib& geoLib) const;
  void ConfigureRestFinishing(zxGeoLib& geoLib) const;
  void ApplyParameterSets(zxGeoLib& geoLib) const;
  void ConfigureLinks(zxGeoLib& geoLib) const;
  void ConfigureLeads(zxGeoLib& geoLib) const;

  // zxiStrategyMultiAxisFinishingGeometry.cpp
  void ConfigurePartSurfaces(zxGeoLib& geoLib) const;
  void ConfigureFloorSurfaces(zxGeoLib& geoLib) const;
  void ConfigureWallSurfaces(zxGeoLib& geoLib) const;
  void ConfigureCeilingSurfaces(zxGeoLib& geoLib) const;
  void ConfigureRestContainmentInput(zxGeoLib& geoLib) const;
  void ConfigureGuideCurves(zxGeoLib& geoLib) const;
  void ConfigureAvoidSet(zxGeoLib& geoLib) const;
  void ConfigureBoundary(zxGeoLib& geoLib) const;

  // zxiStrategyMultiAxisFinishingToolAxis.cpp
  void ConfigureTilting(zxGeoLib& geoLib) const;
  void ConfigureContactHeights(zxGeoLib& geoLib) const;
  void ConfigureLeadAngles(zxGeoLib& geoLib) const;
  void ConfigureTiltLimits(zxGeoLib& geoLib) const;
  void ConfigureToolAxisReference(zxGeoLib& geoLib) const;
};
