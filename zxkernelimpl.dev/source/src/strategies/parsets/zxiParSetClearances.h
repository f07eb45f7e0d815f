#pragma once

#include "input/zxiEnumerations.h"
#include "strategies/parsets/zxiParSetBase.h"

class zxLinkParams;
class zxiParSetMultiAxis;

// The clearance area: the plane, cylinder or sphere to which the tool retracts.
class zxiParSetClearances : public zxiParSetBase {
 public:
  using zxiParSetBase::zxiParSetBase;

  // For a method that cannot choose an area itself: an automatic one then goes by machining type.
  void SetResolveAutomatic(bool resolve) { resolveAutomatic_ = resolve; }

  // Ends the run when the area does not suit the machining type.
  void SetClearanceArea(const zxiParSetMultiAxis& multiAxis, zxGeoLib& geoLib) const;

 private:
  ClearanceAreaType ReadAreaType() const;
  void CheckCompatible(ClearanceAreaType area, MultiAxisMachiningType machining) const;

  void SetAutomaticArea(const zxiParSetMultiAxis& multiAxis, zxLinkParams& links) const;
  void SetPlane(zxLinkParams& links) const;
  void SetCylinder(zxLinkParams& links) const;
  void SetSphere(zxLinkParams& links) const;
  // A mode that is neither automatic nor user-defined counts as automatic, with a warning.
  bool IsUserDefined(const char* modeKey, const pvString& unknownMode) const;

  bool resolveAutomatic_ = false;
};
