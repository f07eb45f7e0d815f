/*
 * Settles how many axes the job machines with and writes the output type, tilt, tilt limits and
 * reference axis to the engine's tool axis parameters. GetMachiningType is the common source for
 * the decisions on axis count, so an override has to be set before the other methods are called.
 * Angles outside their range fall back to defaults, whereas an unusable machining type or tool
 * axis mode ends the run.
 */
#include "strategies/parsets/zxiParSetMultiAxis.h"

#include "job/zxiJob.h"
#include "report/zxaMessageReporter.h"
#include "strategies/zxiEngineCodes.h"
#include "strategies/zxiMachParamAccessor.h"

namespace {

constexpr double kHalfTurn = 180.0;

}  // namespace

MultiAxisMachiningType zxiParSetMultiAxis::GetMachiningType() const {
  // Missing doubles as the mark for no override, so it cannot itself be forced on a strategy.
  if (override_ != MultiAxisMachiningType::Missing) return override_;
  return GetMultiAxisMachiningType(keys::kMultiAxisMachiningType, Parameters());
}

bool zxiParSetMultiAxis::IsMultiAxis() const {
  switch (GetMachiningType()) {
    case MultiAxisMachiningType::ThreeAxis:
    case MultiAxisMachiningType::Polar:
      return false;
    case MultiAxisMachiningType::FourAxis:
    case MultiAxisMachiningType::FiveAxis:
      return true;
    default:
      Fail("Missing or unknown Machining Type.");
  }
}

void zxiParSetMultiAxis::SetOutputType(zxGeoLib& geoLib) const {
  auto& toolAxis = zxiMachParamAccessor(&geoLib).GetToolAxisControlParams();
  // IsMultiAxis comes first because it also rejects invalid types. Polar is output as three axes,
  // and what is left in the last branch can only be five axes.
  if (!IsMultiAxis()) {
    toolAxis.SetCurOutputType(EngineOutput::ThreeAxis);
  } else if (GetMachiningType() == MultiAxisMachiningType::FourAxis) {
    toolAxis.SetCurOutputType(EngineOutput::FourAxis);
  } else {
    toolAxis.SetCurOutputType(EngineOutput::FiveAxis);
  }
}

void zxiParSetMultiAxis::SetPointToolToRotaryAxis(zxGeoLib& geoLib, ToolAxisMode otherMode) const {
  const ToolAxisMode mode = GetToolAxisMode(keys::kToolAxisMode, Parameters());
  // Just two modes are accepted: tilting to the rotary axis sets the flag, and the strategy's
  // other mode clears it.
  if (mode != ToolAxisMode::TiltToRotaryAxis && mode != otherMode)
    Fail("Missing, unexpected or unknown tool axis mode.");
  zxiMachParamAccessor(&geoLib).GetToolAxisControlParams().SetPointToolToRotAxisFlg(
      mode == ToolAxisMode::TiltToRotaryAxis);
}

void zxiParSetMultiAxis::SetTilt(zxGeoLib& geoLib) const {
  SetTiltInRange(geoLib, zxiValueRange::Closed(-kHalfTurn, kHalfTurn));
}

void zxiParSetMultiAxis::SetTiltInRange(zxGeoLib& geoLib, const zxiValueRange& range) const {
  const zxiJobNode params = Parameters();
  // A tilt that is absent or outside the range becomes 0, so the engine's tilt is written in each
  // case.
  const double tilt = params.HasDoubleValue(keys::kTiltAngle)
                          ? params.TryGetDoubleInRangeOr(keys::kTiltAngle, range, 0.0)
                          : 0.0;
  auto& toolAxis = zxiMachParamAccessor(&geoLib).GetToolAxisControlParams();
  // With four axes the tilt is the value at which the fifth axis is locked; otherwise it is a
  // fixed tilt angle.
  if (GetMachiningType() == MultiAxisMachiningType::FourAxis) {
    toolAxis.SetLocked5thAxisValue(tilt);
  } else {
    toolAxis.SetTiltAngleFixed(tilt);
  }
}

void zxiParSetMultiAxis::SetTiltLimits(zxGeoLib& geoLib) const {
  const zxiJobNode params = Parameters();
  auto& toolAxis = zxiMachParamAccessor(&geoLib).GetToolAxisControlParams();
  // Read first because it is the lower bound for the maximum: with a minimum of 30 the maximum
  // must lie in 30 to 180, and otherwise becomes 180. The limits therefore cannot cross.
  const double minimum = params.TryGetDoubleInRangeOr(keys::kMinimumTilt5Axis,
                                                      zxiValueRange::Closed(0.0, kHalfTurn), 0.0);
  toolAxis.SetWOrtAngleLimitStart(minimum);
  toolAxis.SetWOrtAngleLimitEnd(params.TryGetDoubleInRangeOr(
      keys::kMaximumTilt5Axis, zxiValueRange::Closed(minimum, kHalfTurn), kHalfTurn));
}

void zxiParSetMultiAxis::SetToolAxisReference(zxGeoLib& geoLib) const {
  auto& toolAxis = zxiMachParamAccessor(&geoLib).GetToolAxisControlParams();
  // Z is written first as the fallback, and is replaced only when the set-up's axis is available.
  toolAxis.SetToolConeAxisType(EngineAxis::Z);
  if (const auto axis = GetSetupReferenceAxis()) {
    toolAxis.SetToolConeAxisType(EngineAxis::UserDefined);
    toolAxis.SetToolConeAxisUserDefDirDef(*axis);
  }
}

std::optional<zxAxisDefinition> zxiParSetMultiAxis::GetSetupReferenceAxis() const {
  const auto reference = GetToolAxisLimitReferenceZ(keys::kToolAxisLimitReferenceZ, Parameters());
  if (reference == ToolAxisLimitReferenceZ::Setup) return GetToolAxisReferenceAxis();
  if (reference != ToolAxisLimitReferenceZ::ToolOrientation)
    reporter_->OnWarning("Missing or invalid tool axis reference.");
  return std::nullopt;
}

std::optional<zxAxisDefinition> zxiParSetMultiAxis::GetToolAxisReferenceAxis() const {
  cadcam::zxCoordinateSystem workPlane;
  cadcam::zxCoordinateSystem view;
  const bool hasWorkPlane = job_->TryGetWorkPlane(workPlane);
  const bool hasView = job_->TryGetViewWorkPlane(keys::kToolAxisLimitReferenceView, view);
  // The view's Z direction is converted to the work plane's coordinates, so both systems are
  // needed. Only the direction matters, hence the zero origin.
  if (!hasWorkPlane || !hasView) return std::nullopt;
  return MakeAxis({0, 0, 0}, workPlane.AbsoluteDirToRelativeDir(view.GetDirZ()));
}

std::optional<double> zxiParSetMultiAxis::GetYOffset(double cutterDiameter) const {
  // The offset may not exceed the tool's radius: a cutter of 10 allows 0 to 5.
  return Parameters().TryGetDoubleInRange(keys::kYOffset,
                                          zxiValueRange::Closed(0.0, cutterDiameter / 2));
}
