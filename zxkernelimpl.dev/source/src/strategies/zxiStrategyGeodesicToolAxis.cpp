/*
 * Turns the job's machining type and tool axis mode into the engine's tool axis settings.
 * ConfigureMachiningType is the entry: four- and five-axis jobs go on to ConfigureToolAxis, which
 * picks a tilt strategy and delegates the angles, point or curve it needs to a helper. The steps
 * share no state of their own; each reads the job parameters and writes to the tool axis block
 * inside geoLib. Missing tilt details mostly lead to defaults or warnings, whereas an unknown
 * machining type ends the run.
 */
#include "input/zxiCurvePtr.h"
#include "report/zxaMessageReporter.h"
#include "strategies/parsets/zxiParSetBasic.h"
#include "strategies/parsets/zxiParSetMultiAxis.h"
#include "strategies/zxiEngineCodes.h"
#include "strategies/zxiMachParamAccessor.h"
#include "strategies/zxiStrategyGeodesic.h"

namespace {

enum class EngineTilt : int32_t {
  None = 0,
  LeadLean = 1,
  Vertical = 3,
  FromPoint = 4,
  ToPoint = 5,
  FromCurve = 7,
  ToCurve = 9,
};
enum class EnginePointTilt : int32_t { Standard = 0 };
enum class EngineCurveTilt : int32_t { Standard = 0 };
enum class EngineSideTiltBy : int32_t { Standard = 0 };
enum class EngineSideTiltDefinition : int32_t { Standard = 2 };

constexpr zxiValueRange kLeadAngles = zxiValueRange::Open(-90.0, 90.0);
constexpr zxiValueRange kLeanAngles = zxiValueRange::Open(-180.0, 180.0);

}  // namespace

void zxiStrategyGeodesic::ConfigureMachiningType(zxGeoLib& geoLib) const {
  const zxiParSetMultiAxis multiAxis(this);
  auto& toolAxis = zxiMachParamAccessor(&geoLib).GetToolAxisControlParams();
  multiAxis.SetOutputType(geoLib);

  switch (multiAxis.GetMachiningType()) {
    // These types take no tilt strategy from here; they get just the output type above and the
    // run-tool setting below.
    case MultiAxisMachiningType::ThreeAxis:
    case MultiAxisMachiningType::Polar:
      break;
    case MultiAxisMachiningType::FourAxis:
      // Four-axis work also has to name its rotary axis. Tilt limits are read only in the
      // five-axis case.
      toolAxis.SetCur4AxisDef(MakeRotaryAxis());
      ConfigureToolAxis(geoLib);
      break;
    case MultiAxisMachiningType::FiveAxis: {
      ConfigureToolAxis(geoLib);
      const bool limited = Parameters().GetFlag(keys::kToolAxisLimits);
      // Both flags are written even when limits are off, which clears any earlier setting. The
      // reference and the limit values matter only with limits on, so they are skipped otherwise.
      toolAxis.SetLimitsFlg(limited);
      toolAxis.SetWOrtAngleLimitFlg(limited);
      if (limited) {
        multiAxis.SetToolAxisReference(geoLib);
        multiAxis.SetTiltLimits(geoLib);
      }
      break;
    }
    default:
      Fail("Missing or unknown machining type found for geodesic");
  }
  toolAxis.SetRunTool(false);
}

void zxiStrategyGeodesic::ConfigureToolAxis(zxGeoLib& geoLib) const {
  using enum ToolAxisMode;
  auto& toolAxis = zxiMachParamAccessor(&geoLib).GetToolAxisControlParams();
  // Shared starting point for all modes, set before the switch so that a mode can still change the
  // tilt settings afterwards.
  toolAxis.SetTiltAngleFixed(0.0);

  switch (const ToolAxisMode mode = GetToolAxisMode(keys::kToolAxisMode, Parameters())) {
    case TiltToRotaryAxis:
      ConfigureTiltToRotaryAxis(geoLib);
      break;
    case Vertical:
      toolAxis.SetTiltStrategy(EngineTilt::Vertical);
      toolAxis.SetTiltAxis(EngineAxis::Z);
      toolAxis.SetRotaryAngle(0.0);
      break;
    case LeadLean:
      ConfigureLeadLean(geoLib);
      break;
    case FromPoint:
    case ToPoint:
      toolAxis.SetTiltStrategy(mode == FromPoint ? EngineTilt::FromPoint : EngineTilt::ToPoint);
      toolAxis.SetPointTiltType(EnginePointTilt::Standard);
      SetToFromPoint(geoLib);
      break;
    case FromCurve:
    case ToCurve:
      toolAxis.SetTiltStrategy(mode == FromCurve ? EngineTilt::FromCurve : EngineTilt::ToCurve);
      toolAxis.SetCurCurvTiltType(EngineCurveTilt::Standard);
      SetToFromCurve(geoLib);
      break;
    default:
      reporter_->OnWarning(
          "Missing or unrecognized tool axis mode for geodesic. Defaulting to no tilt.");
      toolAxis.SetTiltStrategy(EngineTilt::None);
  }
  // Runs after the switch for each mode, including the fallback to no tilt.
  zxiParSetMultiAxis(this).SetTilt(geoLib);
}

void zxiStrategyGeodesic::ConfigureTiltToRotaryAxis(zxGeoLib& geoLib) const {
  auto& toolAxis = zxiMachParamAccessor(&geoLib).GetToolAxisControlParams();
  // Set before the diameter is looked up, so a cutter without one still points to the rotary axis
  // and merely goes without the offset, which is derived from the diameter.
  toolAxis.SetPointToolToRotAxisFlg(true);
  const auto diameter = zxiParSetBasic(this).GetCutterDiameter();
  if (!diameter) return;
  if (const auto offset = zxiParSetMultiAxis(this).GetYOffset(*diameter))
    toolAxis.SetAxisOffset(*offset);
}

void zxiStrategyGeodesic::ConfigureLeadLean(zxGeoLib& geoLib) const {
  const zxiJobNode params = Parameters();
  auto& toolAxis = zxiMachParamAccessor(&geoLib).GetToolAxisControlParams();
  toolAxis.SetTiltStrategy(EngineTilt::LeadLean);
  toolAxis.SetSideTiltBy(EngineSideTiltBy::Standard);
  toolAxis.SetCurSideTiltDefType(EngineSideTiltDefinition::Standard);
  // Lead and lean have different ranges, 90 degrees to either side for lead and 180 for lean. A
  // job that gives neither angle gets 0 for both.
  toolAxis.SetLeadAngle(params.TryGetDoubleInRangeOr(keys::kLeadAngle, kLeadAngles, 0.0));
  toolAxis.SetSideTiltAngle(params.TryGetDoubleInRangeOr(keys::kLeanAngle, kLeanAngles, 0.0));

  auto& alongCut = toolAxis.GetTiltRelativeToCutDirParams();
  // The remaining settings are fixed for this strategy: no gradual change of either angle along
  // the cut, and the automatic alignments switched off.
  alongCut.SetGradualLeadAngleChange(0.0);
  alongCut.SetGradualSideTiltAngleChange(0.0);
  alongCut.SetAlignToolAxisToPlanarSurfEdgesFlg(false);
  alongCut.SetImproveSideTiltForTwistedSurfsFlg(false);
  toolAxis.SetCommonDirectionFlg(false);
}

void zxiStrategyGeodesic::SetToFromPoint(zxGeoLib& geoLib) const {
  if (const auto point = Parameters().TryGetPoint3d(keys::kToFromPoint))
    zxiMachParamAccessor(&geoLib).GetToolAxisControlParams().SetTiltPoint(*point);
}

void zxiStrategyGeodesic::SetToFromCurve(zxGeoLib& geoLib) const {
  const auto curves = Parameters().GetCurveArray3dResult(keys::kToFromCurve);
  // Unreadable curves cost only the guide: the message is passed on as a warning and the tilt
  // curve stays unset.
  if (!curves) {
    reporter_->OnWarning(curves.GetError().GetMessage());
    return;
  }
  // A wrong count is only a warning. Given three curves, the first one is used and the other two
  // are ignored.
  if (curves->size() != 1) reporter_->OnWarning("Expected a single guide curve.");
  // Without any curve the checked access ends the run.
  geoLib.SetTiltCurve(*curves->at(0).get());
}
