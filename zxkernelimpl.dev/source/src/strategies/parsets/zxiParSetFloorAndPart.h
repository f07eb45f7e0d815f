#pragma once

#include <initializer_list>
#include <optional>

#include "strategies/parsets/zxiParSetBase.h"

// The geometry that multi-axis clearing and multi-axis finishing read in the same way.
class zxiParSetFloorAndPart : public zxiParSetBase {
 public:
  using zxiParSetBase::zxiParSetBase;

  // The part is the one machining set that has none of the names. Returns its clearance, or nothing
  // when there is no part; a second such set ends the run with the text.
  std::optional<double> SetPartSurfaces(zxGeoLib& geoLib,
                                        std::initializer_list<const char*> otherSets,
                                        const pvString& tooManySets) const;

  // Returns the floor's clearance, or nothing when there is no floor or it has none.
  std::optional<double> SetFloorSurfaces(zxGeoLib& geoLib, bool required) const;

  // Empty unless the job selects a machining boundary, the only kind these strategies know.
  zxCurvArray ReadSelectedBoundary() const;

  void RequireAtMostOneAvoidSet() const;
};
