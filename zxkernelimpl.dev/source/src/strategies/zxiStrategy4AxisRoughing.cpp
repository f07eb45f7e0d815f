/*
 * Sets up rotary pocketing. Configure selects the roughing type, runs the common rotary steps and
 * then adds what belongs to roughing: ramp, pattern, offset from the axis, corner smoothing,
 * cusps, links and leads. The steps share no state but the engine settings they write to, and
 * several of them write an explicit "off" when their parameters are missing.
 */
#include "strategies/zxiStrategy4AxisRoughing.h"

#include "report/zxaMessageReporter.h"
#include "strategies/parsets/zxiParSetBasic.h"
#include "strategies/parsets/zxiParSetLinking.h"
#include "strategies/parsets/zxiParSetMultiAxis.h"
#include "strategies/zxiMachParamAccessor.h"
#include "strategies/zxiPercent.h"

namespace {

// The engine receives these numbers, so they must not be renumbered.
enum class EngineRotaryPattern : int32_t { Offset = 0, OffsetAndSpiral = 1 };

}  // namespace

zxiStrategy4AxisRoughing::zxiStrategy4AxisRoughing(zxiJob* job, zxaPlatform* platform,
                                                   zxaMessageReporter* reporter)
    : zxiStrategy4AxisBase(job, platform, reporter, "Rotary Pocket") {}

void zxiStrategy4AxisRoughing::Configure(zxGeoLib& geoLib) {
  SetRotaryMethod(geoLib, EngineRotaryType::Roughing);
  ConfigureRotaryCommon(geoLib);
  zxiParSetBasic(this).SetRamp(geoLib);
  ConfigurePattern(geoLib);
  ConfigureOffAxisOffset(geoLib);
  ConfigureCornerSmoothing(geoLib);
  ConfigureCuspRemoval(geoLib);
  ConfigureLinks(geoLib);
  ConfigureLeads(geoLib);
}

void zxiStrategy4AxisRoughing::ConfigurePattern(zxGeoLib& geoLib) const {
  auto& rotary = zxiMachParamAccessor(&geoLib).GetRotaryParams();
  switch (GetRotaryType(keys::kRotaryType, Parameters())) {
    case RotaryType::Offset:
      return rotary.SetPatternType(EngineRotaryPattern::Offset);
    case RotaryType::OffsetAndSpiral:
      return rotary.SetPatternType(EngineRotaryPattern::OffsetAndSpiral);
    default:
      // An unknown type does not end the run: the engine keeps the pattern it has.
      return reporter_->OnWarning("Missing or unknown rotary type.");
  }
}

void zxiStrategy4AxisRoughing::ConfigureOffAxisOffset(zxGeoLib& geoLib) const {
  const auto diameter = zxiParSetBasic(this).GetCutterDiameter();
  const auto offset = zxiParSetMultiAxis(this).GetYOffset(diameter.value_or(0.0));
  auto& rotary = zxiMachParamAccessor(&geoLib).GetRotaryParams();
  // The flag is written in both cases, so a missing diameter or offset switches the feature off
  // for certain. The 0.0 passed above for an unknown diameter therefore never leads to an offset
  // being set.
  rotary.SetOffAxisOffsetEnableFlg(diameter && offset);
  if (diameter && offset) rotary.GetOffAxisOffset().SetValue(*offset);
}

void zxiStrategy4AxisRoughing::ConfigureCornerSmoothing(zxGeoLib& geoLib) const {
  auto& rotary = zxiMachParamAccessor(&geoLib).GetRotaryParams();
  const auto stepover =
      Parameters().TryGetDoubleInRange(keys::kStepover, zxiValueRange::Positive());
  // The stepover is the upper bound for the radius. Without one there is nothing to check against,
  // so the radius is not read at all and a bad one goes unreported.
  const auto radius =
      stepover ? ReadOptionalRadius(keys::kMinimumCuttingRadius, *stepover) : zxiExpected<double>();
  if (!stepover || !radius) {
    rotary.SetSmoothCornersFlg(false);
    rotary.SetSmoothFinalContourFlg(false);
    return;
  }

  rotary.SetSmoothCornersFlg(true);
  // Both distances are given as shares of the stepover, the final one too, although its upper
  // bound is the radius. A stepover of 4 with radii of 1 and 0.5 gives 25 and 12.5 percent.
  rotary.SetSmoothDistanceCorners(Percent(*radius, *stepover));
  if (const auto finalRadius = ReadOptionalRadius(keys::kMinimumFinalCuttingRadius, *radius)) {
    rotary.SetSmoothFinalContourFlg(true);
    rotary.SetSmoothDistanceFinalContour(Percent(*finalRadius, *stepover));
  }
}

zxiExpected<double> zxiStrategy4AxisRoughing::ReadOptionalRadius(const char* key,
                                                                 double largest) const {
  // Zero and the largest value itself are both accepted. An absent radius comes back empty, for
  // the caller to test.
  auto radius = Parameters().GetDoubleInRangeResult(key, zxiValueRange::Closed(0.0, largest));
  if (radius.IsRefused()) Fail(radius.GetError().GetMessage());
  return radius;
}

void zxiStrategy4AxisRoughing::ConfigureCuspRemoval(zxGeoLib& geoLib) const {
  const bool remove = Parameters().GetFlag(keys::kRemoveCusps);
  auto& pegs = zxiMachParamAccessor(&geoLib).GetRotaryParams().GetCornerPegParams();
  // Written either way, so that an absent flag turns the removal off; the type matters just when
  // it is on.
  pegs.SetIsEnabled(remove);
  if (remove) pegs.SetCornerPegType(EngineCornerPegs::Standard);
}

void zxiStrategy4AxisRoughing::ConfigureLinks(zxGeoLib& geoLib) const {
  const zxiMachParamAccessor engine(&geoLib);
  // Unlike finishing, roughing hands the gaps along a cut to the policy as well, with the small
  // ones in a list of their own.
  zxiParSetLinking(this).ApplyRetractionPolicy(
      geoLib,
      {&engine.GetGapsAlongCutLargeMoves(), &engine.GetLinkBetweenSlicesSmallMoves(),
       &engine.GetLinkBetweenPassesSmallMoves()},
      {&engine.GetGapsAlongCutSmallMoves()}, RetractionMode::Rotary);
}

void zxiStrategy4AxisRoughing::ConfigureLeads(zxGeoLib& geoLib) const {
  const zxiParSetLinking linking(this);
  zxLinkParams& links = zxiMachParamAccessor(&geoLib).GetLinkParams();
  zxLeadInOutController& lastClosed = links.GetLastClosedContours();
  zxLeadInOutController& open = links.GetOpenContours();

  const bool useEntry = Parameters().GetFlag(keys::kUseEntry);
  // The last closed contours get no lead-in whatever the job says; the entry flag governs the open
  // contours alone.
  lastClosed.SetLeadInFlg(false);
  open.SetLeadInFlg(useEntry);
  if (useEntry)
    linking.ApplyLead(linking.GetLeadInDefinition(LeadType::Tangential), open.GetLeadInParams());

  const bool useExit = Parameters().GetFlag(keys::kUseExit);
  const zxiLeadDefinition leadOut = linking.GetLeadOutDefinition(LeadType::Tangential);
  // Pointers, so that the loop changes the engine's own controllers and not copies. Both get the
  // same lead-out, which is why it is read once before the loop.
  for (zxLeadInOutController* contours : {&lastClosed, &open}) {
    contours->SetLeadOutFlg(useExit);
    if (useExit) linking.ApplyLead(leadOut, contours->GetLeadOutParams());
  }
}
