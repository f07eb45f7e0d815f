/*
 * Carries single job values over to the engine's machining parameters, with one setter for each
 * concern and no state kept between calls. A value that is absent or out of range generally leaves
 * the engine's setting alone, but the smoothing and start point setters also write an on/off flag,
 * so that an earlier setting can't linger. The smoothing keys affect several results at once: they
 * decide the angle limit, the spacing limit and how much of the tolerance reaches the engine. That
 * reduced tolerance is in turn the lower bound for the stepdown.
 */
#include "strategies/parsets/zxiParSetBasic.h"

#include "report/zxaMessageReporter.h"
#include "strategies/zxiEngineCodes.h"
#include "strategies/zxiMachParamAccessor.h"

namespace {

enum class EngineSpindle : int32_t { Clockwise = 0, AntiClockwise = 1 };
enum class EngineToolClearance : int32_t { Standard = 0 };

}  // namespace

void zxiParSetBasic::SetLinkByZLevel(zxGeoLib& geoLib) const {
  // An empty result is not the same as false: false selects ordering by region, while an empty
  // result leaves the engine's mode untouched.
  if (const auto byLevel = Parameters().TryGetBool(keys::kLinkByZLevel)) {
    geoLib.GetMachParam().SetMachiningAreaMode(*byLevel ? EngineAreaOrder::ByLevel
                                                        : EngineAreaOrder::ByRegion);
  }
}

void zxiParSetBasic::SetLinkDirection(zxGeoLib& geoLib) const {
  zx5axParams& machining = geoLib.GetMachParam();
  // One-way cutting takes two settings, the type and the direction. Both-ways sets the type alone,
  // so a one-way direction set earlier stays in the parameters.
  switch (GetLinkDirection(keys::kLinkDirection, Parameters())) {
    case LinkDirection::Climb:
      machining.SetCurMachType(EngineMachType::OneWay);
      machining.SetMachDirForOneWay(EngineCutDirection::Climb);
      break;
    case LinkDirection::Conventional:
      machining.SetCurMachType(EngineMachType::OneWay);
      machining.SetMachDirForOneWay(EngineCutDirection::Conventional);
      break;
    case LinkDirection::BothWays:
      machining.SetCurMachType(EngineMachType::BothWays);
      break;
    default:
      reporter_->OnWarning("No or unknown machining direction set. Using default direction.");
  }
}

// The direction has to be set first, because spiral then replaces the machining type it chose. For
// a climb job with the spiral flag the type ends as Spiral, and the climb direction from the first
// call remains.
void zxiParSetBasic::SetLinkDirectionAndSpiral(zxGeoLib& geoLib) const {
  SetLinkDirection(geoLib);
  const zxiJobNode params = Parameters();
  if (!params.GetFlag(keys::kSpiral)) return;
  if (GetLinkDirection(keys::kLinkDirection, params) == LinkDirection::BothWays)
    reporter_->OnWarning("Spiral and both-ways can't be used together, using spiral.");
  geoLib.GetMachParam().SetCurMachType(EngineMachType::Spiral);
}

void zxiParSetBasic::SetRapidRetract(zxGeoLib& geoLib) const {
  if (const auto allowed = Parameters().GetBoolResult(keys::kAllowRapidRetract))
    geoLib.GetMachParam().SetRapidRetractFlg(*allowed);
}

void zxiParSetBasic::SetSmoothingMaxAngle(zxGeoLib& geoLib) const {
  if (IsSmoothingFilterOn()) {
    SetMaxAngleChange(geoLib);
  } else {
    geoLib.GetMachParam().SetMaxAngleChangeFlg(false);
  }
}

// Sets the limit whether or not the smoothing filter is on; SetSmoothingMaxAngle is the variant
// that asks the filter first. A missing or non-positive angle clears the flag, so no older limit
// stays in force.
void zxiParSetBasic::SetMaxAngleChange(zxGeoLib& geoLib) const {
  const auto angle = Parameters().GetDoubleInRangeResult(keys::kSmoothingFilterMaxAngle,
                                                         zxiValueRange::Positive());
  zx5axParams& machining = geoLib.GetMachParam();
  machining.SetMaxAngleChangeFlg(angle.HasValue());
  if (angle) machining.SetMaxAngleChange(*angle);
}

void zxiParSetBasic::SetSmoothingSpacing(zxGeoLib& geoLib) const {
  const zxiJobNode params = Parameters();
  // The flag picks one key and the other is ignored, even if the picked one has no usable value.
  const char* key = params.GetFlag(keys::kUseXFKSmoothing) ? keys::kSmoothingFilterInitialMaxSpacing
                                                           : keys::kSmoothingFilterMaxSpacing;
  const auto spacing = params.GetDoubleInRangeResult(key, zxiValueRange::Positive());
  // A spacing may remain in the job while the filter is off, so both conditions count. The flag is
  // written in either case, which clears a limit set before.
  const bool limited = IsSmoothingFilterOn() && spacing.HasValue();
  zx5axParams& machining = geoLib.GetMachParam();
  machining.SetDistanceFlag(limited);
  if (limited) machining.SetDistance(*spacing);
}

void zxiParSetBasic::SetSpindle(zxGeoLib& geoLib) const {
  const zxiJobNode params = Parameters();
  zx5axParams& machining = geoLib.GetMachParam();

  const auto speed =
      params.GetDoubleInRangeResult(keys::kToolSpindleSpeed, zxiValueRange::Positive());
  // A missing speed passes silently, while one that is refused, as 0 is by the positive range,
  // gives a warning. Either way the engine keeps its speed and the direction below is still
  // handled.
  if (speed) machining.SetSpindleSpeed(*speed);
  if (speed.IsRefused()) reporter_->OnWarning(speed.GetError().GetExplanation());

  const auto clockwise = params.TryGetBool(keys::kToolClockwise);
  if (!clockwise) return;
  if (*clockwise) {
    reporter_->OnDebug("Setting clockwise spindle direction");
    machining.SetSpindleDirection(EngineSpindle::Clockwise);
  } else {
    reporter_->OnDebug("Setting anti-clockwise spindle direction");
    machining.SetSpindleDirection(EngineSpindle::AntiClockwise);
  }
}

// The flag is cleared before anything is read, so that a missing or unreadable position leaves the
// start point off. The job's position is absolute and the engine gets it relative to the work
// plane held in geoLib, so that plane must be set before this call.
void zxiParSetBasic::SetEntryPosition(zxGeoLib& geoLib) const {
  const zxiJobNode params = Parameters();
  zx5axParams& machining = geoLib.GetMachParam();
  machining.SetStartPosFlag(false);
  if (!params.HasMember(keys::kEntryPosition)) return;

  if (const auto position = params.TryGetPoint3d(keys::kEntryPosition)) {
    machining.SetStartPosFlag(true);
    machining.SetStartPosition(
        zxiMachParamAccessor(&geoLib).GetWorkPlane().AbsoluteCoordToRelativeCoord(*position));
  }
}

// The lower bound is the tolerance after smoothing has had its share. With a tolerance of 0.1 and
// a smoothing fraction of 0.3 it is 0.07, so a stepdown of 0.08 is accepted that would be refused
// without smoothing. Without a tolerance there is no bound, and the stepdown is not set either.
void zxiParSetBasic::SetMaximumStepdown(zxMachiningAreaRoughingParams& area) const {
  const auto tolerance = GetCutTolerance();
  if (!tolerance) return;
  if (const auto stepdown = Parameters().TryGetDoubleInRange(keys::kMaximumStepdown,
                                                             zxiValueRange::AtLeast(*tolerance)))
    area.SetDepthStep(*stepdown);
}

void zxiParSetBasic::SetStepover(zxGeoLib& geoLib) const {
  if (const auto stepover = Parameters().GetDoubleResult(keys::kStepover))
    geoLib.GetMachParam().SetMaxStepoverDistance(*stepover);
}

void zxiParSetBasic::SetRadialStockToLeave(zxGeoLib& geoLib) const {
  if (const auto stock = Parameters().TryGetDouble(keys::kRadialStockToLeave))
    geoLib.GetMachParam().SetStockRemain(*stock);
}

void zxiParSetBasic::SetCutTolerance(zxGeoLib& geoLib) const {
  if (const auto tolerance = GetCutTolerance()) geoLib.GetMachParam().SetCutTolerance(*tolerance);
}

// The three gaps are independent: one that is missing or negative leaves the engine's value in
// place, while zero is accepted and set.
void zxiParSetBasic::SetToolClearances(zxGeoLib& geoLib) const {
  auto& collisions = zxiMachParamAccessor(&geoLib).GetCollCtrlParams();
  collisions.SetClearanceType(EngineToolClearance::Standard);
  const zxiToolClearances clearances = ReadToolClearances();
  if (clearances.shaft) collisions.SetToolShaftUpperClearance(*clearances.shaft);
  if (clearances.arbor) collisions.SetArborUpperClearance(*clearances.arbor);
  if (clearances.holder) collisions.SetHolderUpperClearance(*clearances.holder);
}

zxiToolClearances zxiParSetBasic::ReadToolClearances() const {
  const auto read = [params = Parameters()](const char* key) {
    return params.TryGetDoubleInRange(key, zxiValueRange::NonNegative());
  };
  return {.shaft = read(keys::kShoulderClearance),
          .arbor = read(keys::kShaftClearance),
          .holder = read(keys::kHolderClearance)};
}

bool zxiParSetBasic::IsSmoothingFilterOn() const {
  return Parameters().GetFlag(keys::kSmoothingFilter);
}

std::optional<double> zxiParSetBasic::GetCutTolerance() const {
  const zxiJobNode params = Parameters();
  const auto tolerance = params.TryGetDouble(keys::kTolerance);
  // The whole tolerance goes to the engine unless both smoothing flags are set.
  if (!tolerance || !params.GetFlag(keys::kUseXFKSmoothing) || !IsSmoothingFilterOn())
    return tolerance;
  // The open range keeps out a fraction of 1, which would leave the engine no tolerance at all. A
  // missing or refused fraction counts as 0, so nothing is taken off; 0.25 of a tolerance of 0.02
  // leaves 0.015.
  const double smoothingShare =
      params.TryGetDoubleInRangeOr(keys::kSmoothingFraction, zxiValueRange::OpenUnit(), 0.0);
  return *tolerance * (1.0 - smoothingShare);
}

double zxiParSetBasic::RequireCutTolerance() const {
  const auto tolerance = GetCutTolerance();
  // Fail does not return, so the dereference below is reached with a value present.
  if (!tolerance) Fail("No tolerance specified.");
  return *tolerance;
}

// Zero and negative diameters count as missing, because ramp sizes are expressed as percentages of
// this value.
std::optional<double> zxiParSetBasic::GetCutterDiameter() const {
  return Parameters().TryGetDoubleInRange(keys::kCutterDiameter, zxiValueRange::Positive());
}
