/*
 * Declares the strategy that prepares geodesic machining in the engine. Configure is the entry
 * point and calls the private steps in a set order. These are const and the class adds no data
 * members, so a step leaves its result in the engine object or in the arguments it is given. The
 * steps are grouped by topic, and most groups have a source file of their own.
 */
#pragma once

#include <zxUtil/zxArrays.h>

#include <vector>

#include "input/zxiEnumerations.h"
#include "strategies/zxiStrategyBase.h"

// Forward declarations are enough, since the types appear below only in references and as vector
// elements within declarations. Code that fills such a vector needs the full types.
class zxCollCtrlOpCustomStockParams;
class zxCollCtrlOpParams;

// Geodesic machining: passes at an even distance over the surfaces, either offset from one drive
// curve (scallop) or blended between two.
class zxiStrategyGeodesic : public zxiStrategyBase {
 public:
  zxiStrategyGeodesic(zxiJob* job, zxaPlatform* platform, zxaMessageReporter* reporter);

  void Configure(zxGeoLib& geoLib) override;
  void CheckCalculationReport(const zxGeoLib::zxCollisionsReport& report) const override;
  zxiErrorTranslation MapGeoLibErrorToMessage(int32_t code) const override;

 private:
  void ApplyParameterSets(zxGeoLib& geoLib) const;
  // Accepts at most one machining set and fails if no geometry is found.
  void SetMachiningSurfaces(zxGeoLib& geoLib) const;
  void ApplyFixedSettings(zxGeoLib& geoLib) const;
  void ConfigureStockToLeave(zxGeoLib& geoLib) const;
  void ApplyEntryExitToMoves(zxGeoLib& geoLib) const;
  void ApplyRetractionPolicy(zxGeoLib& geoLib) const;
  void ConfigureStartPosition(zxGeoLib& geoLib) const;

  // zxiStrategyGeodesicPattern.cpp
  GeodesicMode Mode() const;
  GeodesicDriveMode DriveMode() const;
  bool IsAutomaticBlend() const;
  bool HasOpenDriveCurve(zxGeoLib& geoLib) const;
  void ConfigureGeodesicType(zxGeoLib& geoLib) const;
  void ConfigureDriveMode(zxGeoLib& geoLib) const;
  void ConfigureSideAndHoles(zxGeoLib& geoLib) const;
  void ConfigureNumberOfPasses(zxGeoLib& geoLib) const;
  void ConfigureCornerSmoothing(zxGeoLib& geoLib) const;
  void ConfigurePassOrder(zxGeoLib& geoLib) const;
  void ConfigureStepover(zxGeoLib& geoLib) const;
  void ConfigureDriveCurves(zxGeoLib& geoLib) const;
  void ConfigureSpiral(zxGeoLib& geoLib) const;
  void ConfigureCutOrder(zxGeoLib& geoLib) const;

  // zxiStrategyGeodesicCollisions.cpp
  void ConfigureCollisionAvoidance(zxGeoLib& geoLib) const;
  // Both tilting methods change the single collision check they are given, not the engine object
  // as a whole.
  void ConfigureAutomaticTilting(zxCollCtrlOpParams& check) const;
  void ConfigureTiltingAxis(zxCollCtrlOpParams& check) const;
  // Appends one stock and one mesh group, or neither, so the two vectors always grow together. The
  // index counts within the avoid sets or the machining sets, depending on avoidSet.
  void AddCheckSetCustomStock(bool avoidSet, uint32_t index, bool checkShaftAndHolder,
                              std::vector<zxCollCtrlOpCustomStockParams>& stocks,
                              std::vector<zxMeshArray>& meshes) const;

  // zxiStrategyGeodesicToolAxis.cpp
  void ConfigureMachiningType(zxGeoLib& geoLib) const;
  void ConfigureToolAxis(zxGeoLib& geoLib) const;
  void ConfigureTiltToRotaryAxis(zxGeoLib& geoLib) const;
  void ConfigureLeadLean(zxGeoLib& geoLib) const;
  void SetToFromPoint(zxGeoLib& geoLib) const;
  void SetToFromCurve(zxGeoLib& geoLib) const;

  // zxiStrategyGeodesicContainment.cpp
  void ConfigureContainment(zxGeoLib& geoLib) const;
  bool SetUserContainment(zxGeoLib& geoLib) const;
  void ConfigureSilhouette(zxGeoLib& geoLib) const;
  void ConfigureBoundaryOffset(zxGeoLib& geoLib) const;
};
