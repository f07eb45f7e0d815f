#pragma once

#include "strategies/zxiStrategyBase.h"

// Swarf milling: machines a wall with the side of the tool, along its surfaces or between an upper
// and a lower guide curve, in slices down the wall and layers towards it.
class zxiStrategySwarf : public zxiStrategyBase {
 public:
  zxiStrategySwarf(zxiJob* job, zxaPlatform* platform, zxaMessageReporter* reporter);

  void Configure(zxGeoLib& geoLib) override;
  bool GougeChecksDriveSets() const override { return true; }
  zxiErrorTranslation MapGeoLibErrorToMessage(int32_t code) const override;

 private:
  void ApplyParameterSets(zxGeoLib& geoLib) const;
  void ConfigureMachiningType(zxGeoLib& geoLib) const;
  void ConfigureRotationAxisChanges(zxGeoLib& geoLib) const;
  void ApplyRetractionPolicy(zxGeoLib& geoLib) const;
  void ApplyEntryExitToMoves(zxGeoLib& geoLib) const;
  void ConfigureEntryPosition(zxGeoLib& geoLib) const;
  void ConfigureSyncMode(zxGeoLib& geoLib) const;
  void ConfigureMainDirection(zxGeoLib& geoLib) const;
  void ConfigurePassExtension(zxGeoLib& geoLib) const;

  // zxiStrategySwarfGeometry.cpp
  void ConfigureGeometry(zxGeoLib& geoLib) const;
  void CheckMachiningSetNames() const;
  bool ConfigureDriveSurfaces(zxGeoLib& geoLib) const;
  void ConfigureFloorSurfaces(zxGeoLib& geoLib) const;
  bool ConfigureGuideCurves(zxGeoLib& geoLib) const;
  void ConfigureMachiningSide(zxGeoLib& geoLib) const;
  void ConfigureTiltLines(zxGeoLib& geoLib) const;
  void ConfigureCollisionHandling(zxGeoLib& geoLib) const;
  void ConfigureRelinkCheckSurfaces(zxGeoLib& geoLib) const;

  // zxiStrategySwarfPasses.cpp
  bool HasMultipleStepdowns() const;
  bool HasMultipleStepovers() const;
  void ConfigureOneWayDirection(zxGeoLib& geoLib) const;
  void ConfigureStepovers(zxGeoLib& geoLib) const;
  void ConfigureStepdowns(zxGeoLib& geoLib) const;
  void ConfigureSlices(zxGeoLib& geoLib) const;
  void ConfigureMachiningDirection(zxGeoLib& geoLib) const;
  void ConfigureAxialOffset(zxGeoLib& geoLib) const;
  void ConfigureSequence(zxGeoLib& geoLib) const;
  void ConfigureCorners(zxGeoLib& geoLib) const;
};
