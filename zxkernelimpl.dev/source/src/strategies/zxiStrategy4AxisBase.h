#pragma once

#include <zxUtil/zxArrays.h>

#include <optional>

#include "input/zxiExpected.h"
#include "strategies/zxiStrategyBase.h"

// The set-up that the two rotary strategies share. The part turns about the X axis of the work
// plane. Of the job's front and back, the one with the greater X is the upper end here and the
// other the lower end, and each takes the keys of its side along.
class zxiStrategy4AxisBase : public zxiStrategyBase {
 protected:
  enum class EngineRotaryType : int32_t { Roughing = 0, Finishing = 1 };

  zxiStrategy4AxisBase(zxiJob* job, zxaPlatform* platform, zxaMessageReporter* reporter,
                       const pvString& displayName);

  static void SetRotaryMethod(zxGeoLib& geoLib, EngineRotaryType type);
  void ConfigureRotaryCommon(zxGeoLib& geoLib) const;

 private:
  // The machined length as X values, and the machined depth as radii.
  struct Limits {
    zxiExpected<double> upper;
    zxiExpected<double> lower;
    zxiExpected<double> innerRadius;
    zxiExpected<double> outerRadius;
  };

  void ApplyParameterSets(zxGeoLib& geoLib) const;
  void ConfigureLimits(zxGeoLib& geoLib) const;
  void ConfigureStock(zxGeoLib& geoLib) const;
  void ConfigureConeAngle(zxGeoLib& geoLib) const;
  void ConfigureShortContoursAndGaps(zxGeoLib& geoLib) const;
  void ConfigureMachineBy(zxGeoLib& geoLib) const;
  void ConfigureStepdown(zxGeoLib& geoLib) const;
  void ConfigureRotaryGeometry(zxGeoLib& geoLib) const;
  void ConfigureSurfaceOffset(zxGeoLib& geoLib) const;

  // The two ends: zxiStrategy4AxisBaseEnds.cpp
  Limits ReadRawLimits() const;
  // With room for the tool at an end that is approached from beyond.
  Limits ReadLimits() const;
  bool IsAxisReversed() const;
  bool ReadSideFlag(const char* key, const char* keyWhenReversed, bool fallback) const;
  bool AllowLinksBeyondUpperEnd() const;
  bool AllowLinksBeyondLowerEnd() const;
  bool ApproachFromBeyondUpperEnd() const;
  bool ApproachFromBeyondLowerEnd() const;

  // A shield is a disc beyond an end that keeps the links from passing it. These are the distances
  // of its two faces from the end.
  std::optional<double> ShieldInnerDistance(bool approachFromBeyond) const;
  std::optional<double> ShieldOuterDistance(bool approachFromBeyond) const;
  void AddShieldMeshes(zxMeshArray& meshes) const;

  void ConfigureStockFromDistances(zxGeoLib& geoLib) const;
  cadcam::zxMesh BuildBarStock(const Limits& limits,
                               const cadcam::zxCoordinateSystem& workPlane) const;
  static void RecomputeTriangleNormals(cadcam::zxMesh& mesh);
};
