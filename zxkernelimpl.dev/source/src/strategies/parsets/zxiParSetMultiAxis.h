#pragma once

#include <optional>

#include "input/zxiEnumerations.h"
#include "strategies/parsets/zxiParSetBase.h"
#include "strategies/zxiAxes.h"

// How many axes the job machines with, and the tilt of the tool and its limits.
class zxiParSetMultiAxis : public zxiParSetBase {
 public:
  using zxiParSetBase::zxiParSetBase;

  // For a strategy that has one machining type, whatever the job says.
  void SetMachiningTypeOverride(MultiAxisMachiningType type) { override_ = type; }
  MultiAxisMachiningType GetMachiningType() const;
  // These two end the run when the job has no valid machining type.
  bool IsMultiAxis() const;
  void SetOutputType(zxGeoLib& geoLib) const;

  // Four axes: the tool points at the rotary axis, or the job must ask for the strategy's other
  // mode.
  void SetPointToolToRotaryAxis(zxGeoLib& geoLib, ToolAxisMode otherMode) const;

  void SetTilt(zxGeoLib& geoLib) const;
  void SetTiltInRange(zxGeoLib& geoLib, const zxiValueRange& range) const;
  void SetTiltLimits(zxGeoLib& geoLib) const;

  // The tilt limits are measured from the Z axis of the work plane or of the set-up's view.
  void SetToolAxisReference(zxGeoLib& geoLib) const;
  // The set-up's Z axis, if that is the reference the job chooses and it can be had.
  std::optional<zxAxisDefinition> GetSetupReferenceAxis() const;

  std::optional<double> GetYOffset(double cutterDiameter) const;

 private:
  std::optional<zxAxisDefinition> GetToolAxisReferenceAxis() const;

  MultiAxisMachiningType override_ = MultiAxisMachiningType::Missing;
};
