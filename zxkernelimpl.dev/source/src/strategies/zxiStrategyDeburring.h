/*
 * Declares the strategy that turns deburring job parameters into engine settings. The private
 * steps are const and take the engine object as an argument, so their results travel through that
 * object and not through members of this class. The steps fall into groups for general settings,
 * tool axis and edges, the last two defined in source files of their own.
 */
#pragma once

#include <vector>

#include "strategies/zxiStrategyBase.h"

class zxiCurvePtr;

// Deburring: breaks the sharp edges of a model, found by the engine or given as curves.
class zxiStrategyDeburring : public zxiStrategyBase {
 public:
  zxiStrategyDeburring(zxiJob* job, zxaPlatform* platform, zxaMessageReporter* reporter);

  void Configure(zxGeoLib& geoLib) override;
  zxiErrorTranslation MapGeoLibErrorToMessage(int32_t code) const override;
  // Deburring cuts into the model on purpose.
  bool SupportsGougeCheck() const override { return false; }

 private:
  void ApplyParameterSets(zxGeoLib& geoLib) const;
  void ConfigureMachiningSurfaces(zxGeoLib& geoLib) const;
  void ConfigurePathDirection(zxGeoLib& geoLib) const;
  void ConfigureContactPoint(zxGeoLib& geoLib) const;
  void ConfigureLeadRadius(zxGeoLib& geoLib) const;
  void ConfigureRetraction(zxGeoLib& geoLib) const;
  void ConfigureAvoidSet(zxGeoLib& geoLib) const;

  // zxiStrategyDeburringToolAxis.cpp
  void ConfigureToolAxis(zxGeoLib& geoLib) const;
  void ConfigureFourAxes(zxGeoLib& geoLib) const;
  void ConfigureFiveAxes(zxGeoLib& geoLib) const;
  void ConfigureTilt(zxGeoLib& geoLib) const;

  // zxiStrategyDeburringEdges.cpp
  void ConfigureEdgeDetection(zxGeoLib& geoLib) const;
  void ConfigureEdgeCurves(zxGeoLib& geoLib) const;
  void ConfigureEdgeShape(zxGeoLib& geoLib) const;
  void ConfigureExcludedEdges(zxGeoLib& geoLib) const;
  void ConfigureInnerCorners(zxGeoLib& geoLib) const;
  void ConfigureMultipleCuts(zxGeoLib& geoLib) const;
  void ConfigureDetectionArea(zxGeoLib& geoLib) const;
  void ConfigureHeightLimit(zxGeoLib& geoLib) const;
  // Called by ConfigureDetectionArea with the boundaries it has already read, and only when there
  // is at least one. Without boundaries ConfigureHeightLimit runs instead.
  void ConfigureContainmentSolid(zxGeoLib& geoLib,
                                 const std::vector<zxiCurvePtr>& boundaries) const;
};
