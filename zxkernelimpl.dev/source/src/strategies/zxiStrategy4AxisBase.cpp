/*
 * Turns the job's parameters into the engine settings that rotary roughing and rotary finishing
 * have in common. ConfigureRotaryCommon runs the steps one after another against a single
 * zxGeoLib, which collects the results; the strategy object itself stays unchanged, so the steps
 * read their parameters afresh. An absent parameter mostly leaves the engine's setting as it was,
 * while a refused one ends the run or raises a warning, depending on the step. The ends of the
 * part, the shields and the bar stock come from helpers that the limit, stock and geometry steps
 * call.
 */
#include "strategies/zxiStrategy4AxisBase.h"

#include "job/zxiJob.h"
#include "job/zxiModel.h"
#include "report/zxaMessageReporter.h"
#include "strategies/parsets/zxiParSetBasic.h"
#include "strategies/parsets/zxiParSetLinking.h"
#include "strategies/zxiAxes.h"
#include "strategies/zxiEngineCodes.h"
#include "strategies/zxiMachParamAccessor.h"
#include "strategies/zxiPercent.h"

namespace {

// Open at both ends: 89.9 is accepted, 90 and -90 themselves are refused.
constexpr zxiValueRange kConeAngles = zxiValueRange::Open(-90.0, 90.0);

}  // namespace

zxiStrategy4AxisBase::zxiStrategy4AxisBase(zxiJob* job, zxaPlatform* platform,
                                           zxaMessageReporter* reporter,
                                           const pvString& displayName)
    : zxiStrategyBase(job, platform, reporter, displayName) {}

// Roughing calls this before ConfigureRotaryCommon and finishing after it, so the common steps
// must not count on the method being set already.
void zxiStrategy4AxisBase::SetRotaryMethod(zxGeoLib& geoLib, EngineRotaryType type) {
  const zxiMachParamAccessor engine(&geoLib);
  engine.GetCalcMethodsParams().SetMethod(EngineMethod::Rotary);
  engine.GetRotaryParams().SetMachiningType(type);
}

void zxiStrategy4AxisBase::ConfigureRotaryCommon(zxGeoLib& geoLib) const {
  const zxiMachParamAccessor engine(&geoLib);
  ApplyParameterSets(geoLib);
  ConfigureLimits(geoLib);
  ConfigureStock(geoLib);
  engine.GetRotaryParams().SetRotationAxis(MakeRotaryAxis());
  ConfigureConeAngle(geoLib);
  ConfigureShortContoursAndGaps(geoLib);
  ConfigureMachineBy(geoLib);
  ConfigureStepdown(geoLib);
  ConfigureRotaryGeometry(geoLib);
  ConfigureSurfaceOffset(geoLib);
  // These two cover the very first approach and the very last retreat. How the tool moves between
  // cuts is left to the ConfigureLinks of the derived classes.
  engine.GetFirstEntry().SetType(EngineEntryExit::Rotary);
  engine.GetLastExit().SetType(EngineEntryExit::Rotary);
}

void zxiStrategy4AxisBase::ApplyParameterSets(zxGeoLib& geoLib) const {
  const zxiParSetBasic basic(this);
  basic.SetStepover(geoLib);
  basic.SetRapidRetract(geoLib);
  basic.SetSpindle(geoLib);
  basic.SetRadialStockToLeave(geoLib);
  basic.SetCutTolerance(geoLib);
  basic.SetSmoothingSpacing(geoLib);
  basic.SetSmoothingMaxAngle(geoLib);
  basic.SetToolClearances(geoLib);
  basic.SetLinkDirection(geoLib);
  zxiParSetLinking(this).SetLinkDistances(geoLib);
}

void zxiStrategy4AxisBase::ConfigureLimits(zxGeoLib& geoLib) const {
  // ReadLimits has sorted the ends by X and added the room for the tool, so upper is the engine's
  // end and lower its start. One limit is enough to switch the flag on; the engine then keeps the
  // value it has for the other.
  const Limits limits = ReadLimits();
  auto& rotary = zxiMachParamAccessor(&geoLib).GetRotaryParams();
  if (limits.upper) rotary.SetAxialLimitEnd(*limits.upper);
  if (limits.lower) rotary.SetAxialLimitStart(*limits.lower);
  if (limits.upper || limits.lower) rotary.SetAxialLimitFlg(true);

  // The radii have a flag of their own, so a job may limit the depth without limiting the length,
  // or the other way round.
  if (limits.innerRadius || limits.outerRadius) rotary.SetRadialLimitFlg(true);
  if (limits.innerRadius) rotary.SetRadialLimitStart(*limits.innerRadius);
  if (limits.outerRadius) rotary.SetRadialLimitEnd(*limits.outerRadius);
}

void zxiStrategy4AxisBase::ConfigureStock(zxGeoLib& geoLib) const {
  const zxiParSetBasic basic(this);
  // Rest surfaces take precedence. The bar made from the end and radius parameters is the fallback
  // for a job that has none.
  if (basic.HasRestSurfaces()) {
    basic.SetStockFromRestSurfaces(geoLib);
  } else {
    ConfigureStockFromDistances(geoLib);
  }
}

void zxiStrategy4AxisBase::ConfigureConeAngle(zxGeoLib& geoLib) const {
  const auto angle = Parameters().GetDoubleInRangeResult(keys::kConeAngle, kConeAngles);
  // Refusal has to be tested before absence, because a refused result holds no value either and
  // would pass for an angle that was left out. An absent angle leaves the flag and the value
  // alone; a given 30 reaches the engine as -30.
  if (angle.IsRefused()) Fail(angle.GetError().GetMessage());
  if (!angle) return;
  auto& rotary = zxiMachParamAccessor(&geoLib).GetRotaryParams();
  rotary.SetConeAngleFlg(true);
  // The engine counts the angle the other way round.
  rotary.SetConeAngleValue(-*angle);
}

void zxiStrategy4AxisBase::ConfigureShortContoursAndGaps(zxGeoLib& geoLib) const {
  // A refused length costs a warning and is then treated like an absent one, where a refused cone
  // angle ends the run. Zero is within the range.
  const auto read = [this](const char* key) {
    auto length = Parameters().GetDoubleInRangeResult(key, zxiValueRange::NonNegative());
    if (length.IsRefused()) reporter_->OnWarning(length.GetError().GetExplanation());
    return length;
  };
  const zxiMachParamAccessor engine(&geoLib);

  if (const auto threshold = read(keys::kShortContourThreshold))
    engine.GetRotaryParams().SetSmallContourThresholdValue(*threshold);

  // The gap size lives in the stock parameters, not in the rotary ones, and needs its flag
  // switched on as well.
  if (const auto gap = read(keys::kMaxGapSize)) {
    engine.GetStockParams().SetAllowSmallGapFlg(true);
    engine.GetStockParams().GetAllowSmallGapSize().SetValue(*gap);
    reporter_->OnDebug("Set max gap size");
  }
}

void zxiStrategy4AxisBase::ConfigureMachineBy(zxGeoLib& geoLib) const {
  // The condition tests whether the key is present, not what it holds: false still sets an order,
  // by region, and an absent key keeps the engine's.
  if (const auto byLevel = Parameters().TryGetBool(keys::kLinkByZLevel)) {
    zxiMachParamAccessor(&geoLib).GetRotaryParams().SetMachineBy(
        *byLevel ? EngineAreaOrder::ByLevel : EngineAreaOrder::ByRegion);
  }
}

void zxiStrategy4AxisBase::ConfigureStepdown(zxGeoLib& geoLib) const {
  const zxiJobNode params = Parameters();
  const auto stepdown =
      params.TryGetDoubleInRange(keys::kMaximumStepdown, zxiValueRange::Positive());
  // Without a positive stepdown the whole step is skipped, the flag for flat areas at its end
  // included.
  if (!stepdown) return;
  auto& area = zxiMachParamAccessor(&geoLib).GetRotaryAreaRoughingParams();
  area.SetDepthStep(*stepdown);

  // The stepdown is the top of the range, so the share passed on below cannot exceed the whole.
  // With a stepdown of 4, an engagement of 1 selects the adaptive mode at 25 percent, 0 still
  // selects it, and 5 ends the run.
  const auto engagement = params.GetDoubleInRangeResult(keys::kMinimumAxialEngagement,
                                                        zxiValueRange::Closed(0.0, *stepdown));
  if (engagement.IsRefused()) Fail("Invalid Minimum Axial Engagement.");
  if (engagement) {
    area.SetDepthStepMode(EngineDepthStepMode::Adaptive);
    area.SetDepthStepPercentage(Percent(*engagement, *stepdown));
  } else {
    area.SetDepthStepMode(EngineDepthStepMode::Constant);
  }
  area.SetAdditionalCutsFlg(params.GetFlag(keys::kFlatAreaMachining));
}

void zxiStrategy4AxisBase::ConfigureRotaryGeometry(zxGeoLib& geoLib) const {
  zxMeshArray meshes;
  job_->GetMainModel()->GetMachiningMeshes(meshes);
  // The shields join the part's meshes in one array, so the engine receives them as machining
  // surfaces like the rest.
  AddShieldMeshes(meshes);
  zxRotaryMachiningGeos geometry;
  geometry.SetMachiningSurfaces({meshes});

  auto& containment =
      zxiMachParamAccessor(&geoLib).GetRotaryParams().GetRotaryMachiningContainmentParams();
  zxCurvArray boundary;
  zxiParSetBasic(this).ReadBoundary3dCurves(boundary);
  if (!boundary.IsEmpty()) {
    geometry.SetContainmentCurves(boundary);
    containment.SetEnableContainmentFlg(true);
  }
  // Handed over once the surfaces and the boundary, if there is one, are both in place.
  geoLib.SetRotaryMachiningGeos(geometry);

  // Offset and inversion are written with or without a boundary; they fall back to 0 and to the
  // flag's own default.
  containment.SetAdditionalOffset(Parameters().GetDoubleOr(keys::kMachiningBoundaryOffset, 0.0));
  containment.SetInvertAreaFlg(Parameters().GetFlag(keys::kInvertMachiningBoundary));
}

void zxiStrategy4AxisBase::ConfigureSurfaceOffset(zxGeoLib& geoLib) const {
  // No range is asked for here, so a stock of zero is passed on like any other value. An absent
  // one leaves the offsets alone.
  if (const auto stock = Parameters().GetDoubleResult(keys::kRadialStockToLeave)) {
    zxiMachParamAccessor(&geoLib).GetRotaryParams().SetMachiningSurfacesOffsets(
        {zxRotaryMachiningSurfaceOffset(0, *stock)});
  }
}
