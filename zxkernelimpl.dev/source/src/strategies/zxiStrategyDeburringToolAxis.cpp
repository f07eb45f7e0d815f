/*
 * Translates the job's tool axis settings into the engine's deburring axis types.
 * ConfigureToolAxis chooses between three axes, four axes and, for the remaining multi-axis types,
 * five axes. The four-axis branch always goes on to ConfigureTilt, the five-axis branch only in
 * Tilt mode. A tool axis mode that does not suit the branch ends in Fail instead of a default.
 */
#include <cmath>

#include "strategies/parsets/zxiParSetMultiAxis.h"
#include "strategies/zxiMachParamAccessor.h"
#include "strategies/zxiStrategyDeburring.h"

namespace {

enum class EngineDeburringAxes : int32_t {
  Three = 0,
  FourToRotaryAxis = 1,
  FourTilted = 2,
  FiveFixed = 3,
  Five = 4,
};
enum class EngineTilting : int32_t { Lead = 0, Tilt = 1 };

constexpr zxiValueRange kLeadAngles = zxiValueRange::Open(-89.99, 89.99);
constexpr zxiValueRange kFourAxisTiltAngles = zxiValueRange::Closed(0.0, 180.0);

// For the choice of axes, only a whole number of degrees counts as a tilt.
bool HasWholeTilt(const zxiJobNode& params) {
  // A tilt of 15 passes both tests, 15.5 fails the first because truncation changes it, and 0 or a
  // missing angle fails the second.
  const double tilt = params.GetDoubleOr(keys::kTiltAngle, 0.0);
  return std::trunc(tilt) == tilt && params.GetIntOr(keys::kTiltAngle, 0) != 0;
}

}  // namespace

void zxiStrategyDeburring::ConfigureToolAxis(zxGeoLib& geoLib) const {
  const zxiParSetMultiAxis multiAxis(this);
  if (!multiAxis.IsMultiAxis()) {
    zxiMachParamAccessor(&geoLib).GetDeburringParams().SetMachiningType(EngineDeburringAxes::Three);
  } else if (multiAxis.GetMachiningType() == MultiAxisMachiningType::FourAxis) {
    ConfigureFourAxes(geoLib);
  } else {
    ConfigureFiveAxes(geoLib);
  }
}

void zxiStrategyDeburring::ConfigureFourAxes(zxGeoLib& geoLib) const {
  const zxiJobNode params = Parameters();
  const ToolAxisMode mode = GetToolAxisMode(keys::kToolAxisMode, params);
  if (mode != ToolAxisMode::TiltToRotaryAxis && mode != ToolAxisMode::TiltAndLead)
    Fail("Unexpected or unknown tool axis mode.");

  const zxiMachParamAccessor engine(&geoLib);
  // TiltAndLead always selects the tilted type. TiltToRotaryAxis does so only with a whole,
  // nonzero tilt, so an angle of 15 gives FourTilted and an angle of 0 gives FourToRotaryAxis.
  const bool tilted = mode == ToolAxisMode::TiltAndLead || HasWholeTilt(params);
  engine.GetDeburringParams().SetMachiningType(tilted ? EngineDeburringAxes::FourTilted
                                                      : EngineDeburringAxes::FourToRotaryAxis);
  engine.GetToolAxisControlParams().SetCur4AxisDef(MakeRotaryAxis());
  // The mode passed here is fixed and does not follow the job's own mode, which may be
  // TiltToRotaryAxis.
  zxiParSetMultiAxis(this).SetPointToolToRotaryAxis(geoLib, ToolAxisMode::TiltAndLead);
  ConfigureTilt(geoLib);
}

void zxiStrategyDeburring::ConfigureFiveAxes(zxGeoLib& geoLib) const {
  const zxiJobNode params = Parameters();
  const zxiMachParamAccessor engine(&geoLib);
  auto& deburring = engine.GetDeburringParams();
  deburring.SetMachiningType(params.TryGetBoolOr(keys::kFixedToolAxis, false)
                                 ? EngineDeburringAxes::FiveFixed
                                 : EngineDeburringAxes::Five);

  const ToolAxisMode mode = GetToolAxisMode(keys::kToolAxisMode, params);
  // The choice below treats whatever is not Tilt as Lead, so it relies on this check to stop other
  // modes.
  if (mode != ToolAxisMode::Tilt && mode != ToolAxisMode::Lead)
    Fail("Missing, unknown or unexpected tool axis mode.");
  deburring.SetTiltingStrategy(mode == ToolAxisMode::Tilt ? EngineTilting::Tilt
                                                          : EngineTilting::Lead);
  deburring.SetAvoidTipPointInEdgeFlg(params.GetFlag(keys::kAvoidContactPointOnTip));
  if (mode == ToolAxisMode::Tilt) {
    // A lead angle outside the range is not passed on, and the engine keeps its own.
    ConfigureTilt(geoLib);
  } else if (const auto lead = params.TryGetDoubleInRange(keys::kLeadAngle, kLeadAngles)) {
    engine.GetToolAxisControlParams().SetLeadAngle(*lead);
  }

  const bool limited = params.GetFlag(keys::kToolAxisLimits);
  // The flag is written even when it is false, so a range left on earlier is switched off.
  // Reference and limits are set only when the job asks for them.
  deburring.SetTiltRangeFlg(limited);
  if (!limited) return;
  const zxiParSetMultiAxis multiAxis(this);
  multiAxis.SetToolAxisReference(geoLib);
  multiAxis.SetTiltLimits(geoLib);
}

// Four-axis tilts are held to the range from 0 to 180, while other types use the setter without a
// range. The type is looked up again here because both axis branches share this method.
void zxiStrategyDeburring::ConfigureTilt(zxGeoLib& geoLib) const {
  const zxiParSetMultiAxis multiAxis(this);
  if (multiAxis.GetMachiningType() == MultiAxisMachiningType::FourAxis) {
    multiAxis.SetTiltInRange(geoLib, kFourAxisTiltAngles);
  } else {
    multiAxis.SetTilt(geoLib);
  }
}
