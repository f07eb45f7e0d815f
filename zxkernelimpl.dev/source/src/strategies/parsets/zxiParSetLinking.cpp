/*
 * Translates the job's settings for the moves between cuts into engine parameters.
 * SetLeadsAndLinks runs the general steps in one go, while adaptive roughing links, the stock
 * permission, entry and exit per move, and the retraction policy are separate calls. Leads pass
 * through two stages: a zxiLeadDefinition is read from the job, then ApplyLead writes it to the
 * engine's lead-in or lead-out defaults. The methods keep no state of their own, and a value that
 * is absent mostly leaves the engine's setting as it was.
 */
#include "strategies/parsets/zxiParSetLinking.h"

#include "report/zxaMessageReporter.h"
#include "strategies/zxiMachParamAccessor.h"

namespace {

enum class EngineLead : int32_t { Tangential = 1, Automatic = 14 };
enum class EngineLeadAxis : int32_t { Tangential = 1, Automatic = 5 };
enum class EngineLeadSize : int32_t { RelativeToTool = 1 };

// The engine may shrink an automatic lead to this share of its radius.
constexpr double kSmallestLeadShare = 0.5;
// From a radius over the tool's diameter to a diameter in percent of it.
constexpr double kRadiusToDiameterPercent = 200.0;

}  // namespace

void zxiParSetLinking::SetLeadsAndLinks(zxGeoLib& geoLib) const {
  SetLinkDistances(geoLib);
  SetLeadIn(geoLib);
  SetLeadOut(geoLib);
  SetFirstEntryLastExit(geoLib);
  SetKeepInitialOrientation(geoLib);
  SetAngleSteps(geoLib);
  SetStayDownDistance(geoLib);
  DisableLinkSmoothing(geoLib);
}

void zxiParSetLinking::SetAdaptiveRoughingLinks(zxGeoLib& geoLib) const {
  const zxiJobNode params = Parameters();
  // Other roughing types are left alone here; SetAllowToolOutsideStock makes the opposite choice
  // and skips adaptive roughing.
  if (GetRoughingType(keys::kRoughingType, params) != RoughingType::Adaptive) return;
  auto& mesh = zxiMachParamAccessor(&geoLib).GetTriangleMeshParams();

  if (const auto height = params.TryGetDouble(keys::kLiftHeight))
    mesh.SetAdaptiveRoughingLinkClearanceHeight(*height);

  const auto stayDown = params.TryGetDouble(keys::kStayDownDistance);
  const auto diameter = params.TryGetDouble(keys::kCutterDiameter);
  // The engine takes this threshold as a multiple of the tool's diameter: a stay-down distance of
  // 30 with a cutter of 10 gives 3. The test for zero keeps the division valid.
  if (stayDown && diameter && *diameter != 0.0)
    mesh.SetAdaptiveRoughingLinkLengthThresholdFactor(*stayDown / *diameter);

  // A distance of zero or less counts as not given, so the flag is raised only together with a
  // usable value. The link radius below follows the same rule.
  if (const double distance = params.TryGetDoubleOr(keys::kSafeDistance, 0.0); distance > 0.0) {
    mesh.SetAdaptiveRoughingLinksSafeDistanceFlg(true);
    mesh.SetAdaptiveRoughingLinksSafeDistance(distance);
  }
  if (const double radius = params.TryGetDoubleOr(keys::kMaximumLinkRadius, 0.0); radius > 0.0) {
    mesh.SetAdaptiveRoughingMaximalLinkRadiusFlg(true);
    mesh.SetAdaptiveRoughingMaximalLinkRadius(radius);
  }
  if (const auto arcLeads = params.TryGetBool(keys::kVerticalArcLeads))
    mesh.SetAdaptiveRoughingArcLeadsFlg(*arcLeads);
}

void zxiParSetLinking::SetAllowToolOutsideStock(zxGeoLib& geoLib) const {
  const zxiJobNode params = Parameters();
  if (GetRoughingType(keys::kRoughingType, params) == RoughingType::Adaptive) return;
  // A job that does not say gets permission, so the flag is written for each non-adaptive job.
  zxiMachParamAccessor(&geoLib).GetTriangleMeshParams().SetAllowToolOutsideStockFlg(
      params.TryGetBoolOr(keys::kAllowToolOutsideStock, true));
}

void zxiParSetLinking::SetAngleSteps(zxGeoLib& geoLib) const {
  const zxiJobNode params = Parameters();
  auto& links = zxiMachParamAccessor(&geoLib).GetLinkParams();
  // The two steps are independent: one that is missing keeps the engine's value and does not stop
  // the other.
  if (const auto step = params.GetDoubleResult(keys::kRapidInterpolationTiltAngle))
    links.SetAngleStepForRapidMoves(*step);
  if (const auto step = params.GetDoubleResult(keys::kSmoothingFilterMaxAngle))
    links.SetAngleStepForFeedMoves(*step);
}

void zxiParSetLinking::SetLinkDistances(zxGeoLib& geoLib) const {
  const zxiJobNode params = Parameters();
  const auto rapid = params.GetDoubleResult(keys::kRapidDistance);
  const auto entryFeed = params.GetDoubleResult(keys::kEntryFeedDistance);
  const auto exitFeed = params.GetDoubleResult(keys::kExitFeedDistance);
  const auto airMoveSafety = params.GetDoubleResult(keys::kAirMoveSafetyDistance);
  // The exit feed distance is optional and so is not tested here. If one of the other three is
  // missing, none is written, which avoids a mix of job distances and engine defaults.
  if (!rapid || !entryFeed || !airMoveSafety) {
    reporter_->OnWarning("Link distances not found.");
    return;
  }

  auto& links = zxiMachParamAccessor(&geoLib).GetLinkParams();
  // With an exit feed distance, approach and retract get separate values, which the flag has to
  // announce. Without one, the entry distance serves as the single feed plane distance.
  if (exitFeed) {
    links.SetUserDefinedExitFeedDistanceFlg(true);
    links.SetApproachFeedPlaneIncremental(*entryFeed);
    links.SetRetractFeedPlaneIncremental(*exitFeed);
  } else {
    links.SetFeedPlaneIncremental(*entryFeed);
  }
  links.SetAirMoveSafetyDistance(*airMoveSafety);
  links.SetRetractPlaneIncremental(*rapid);
}

void zxiParSetLinking::SetStayDownDistance(zxGeoLib& geoLib) const {
  const auto distance =
      Parameters().TryGetDoubleInRange(keys::kStayDownDistance, zxiValueRange::NonNegative());
  // Without a usable distance both gap sizes stay as they are. Otherwise gaps along a cut and
  // links between slices share the same limit.
  if (!distance) return;
  const zxiMachParamAccessor engine(&geoLib);
  engine.GetGapsAlongCut().SetGapSize(*distance);
  engine.GetLinkBetweenSlices().SetGapSize(*distance);
}

void zxiParSetLinking::DisableLinkSmoothing(zxGeoLib& geoLib) const {
  auto& links = zxiMachParamAccessor(&geoLib).GetLinkParams();
  links.SetLinkSmoothingFlg(false);
  links.SetArcFitRapidDistanceFlg(false);
  links.SetArcFitFeedDistanceFlg(false);
}

void zxiParSetLinking::SetKeepInitialOrientation(zxGeoLib& geoLib) const {
  const zxiJobNode params = Parameters();
  if (!params.GetFlag(keys::kKeepInitialOrientation)) return;

  // The orientation is kept only with a plane as clearance area and with four or five axes. A job
  // that fails either test gets a warning and carries on without the restriction.
  if (GetClearanceAreaType(keys::kClearanceAreaType, params) != ClearanceAreaType::Plane) {
    reporter_->OnWarning(
        "Keep initial orientation incompatible with defined clearance area type. Defaulting to not "
        "restricting initial orientation.");
    return;
  }
  const auto type = GetMultiAxisMachiningType(keys::kMultiAxisMachiningType, params);
  if (type != MultiAxisMachiningType::FourAxis && type != MultiAxisMachiningType::FiveAxis) {
    reporter_->OnWarning(
        "Keep initial orientation incompatible with machining type. Defaulting to not restricting "
        "initial orientation.");
    return;
  }

  auto& links = zxiMachParamAccessor(&geoLib).GetLinkParams();
  // The flag does not depend on the distance: when that is missing or negative, the orientation is
  // still kept, with the engine's own distance.
  links.SetChangeToolDir2ClearanceDirFlg(true);
  if (const auto distance =
          params.TryGetDoubleInRange(keys::kDistanceFromRapid, zxiValueRange::NonNegative()))
    links.SetToolInitialOrientationDistance(*distance);
}

void zxiParSetLinking::SetFirstEntryLastExit(zxGeoLib& geoLib) const {
  const bool useEntry = Parameters().GetFlag(keys::kUseEntry);
  const bool useExit = Parameters().GetFlag(keys::kUseExit);
  const zxiMachParamAccessor engine(&geoLib);
  // Both flags are written even when false, so an entry or exit that was enabled earlier is
  // switched off if the job does not use it.
  engine.GetFirstEntry().SetEnabledFlg(useEntry);
  engine.GetLastExit().SetEnabledFlg(useExit);
  SetFirstEntryLastExitTypes(geoLib, useEntry, useExit);
}

void zxiParSetLinking::SetFirstEntryLastExitTypes(zxGeoLib& geoLib, bool entry, bool exit) const {
  const zxiMachParamAccessor engine(&geoLib);
  // The type is written only for a side that is in use. The caller passes the choice, so types can
  // also be set without reading the job or touching the enabled flags.
  if (entry) engine.GetFirstEntry().SetType(EngineEntryExit::Standard);
  if (exit) engine.GetLastExit().SetType(EngineEntryExit::Standard);
}

void zxiParSetLinking::SetMoveEntryExit(zxGeoLib& geoLib, const MoveHandlings& moves) const {
  const bool useEntry = Parameters().GetFlag(keys::kUseEntry);
  const bool useExit = Parameters().GetFlag(keys::kUseExit);
  const zxiMachParamAccessor engine(&geoLib);
  // Does for the given moves what SetFirstEntryLastExit does for the first entry and last exit:
  // the flags are written in both directions, so unused entries and exits are switched off.
  for (zxMoveHandling* move : moves) engine.GetMoveEntry(*move).SetEnabledFlg(useEntry);
  for (zxMoveHandling* move : moves) engine.GetMoveExit(*move).SetEnabledFlg(useExit);
}

void zxiParSetLinking::SetLeadIn(zxGeoLib& geoLib) const {
  const zxiJobNode params = Parameters();
  // A job that does not mention the entry counts as not using it, and the lead-in defaults stay
  // untouched. SetLeadOut treats the exit in the same way.
  if (!params.TryGetBoolOr(keys::kUseEntry, false)) return;
  ApplyLead(GetLeadInDefinition(GetLeadType(keys::kLeadInType, params)),
            zxiMachParamAccessor(&geoLib).GetLeadInDefaults());
}

void zxiParSetLinking::SetLeadOut(zxGeoLib& geoLib) const {
  const zxiJobNode params = Parameters();
  if (!params.TryGetBoolOr(keys::kUseExit, false)) return;
  ApplyLead(GetLeadOutDefinition(GetLeadType(keys::kLeadOutType, params)),
            zxiMachParamAccessor(&geoLib).GetLeadOutDefaults());
}

// The type is a parameter and not read here, so a caller can combine the job's radius and sweep
// with a type of its own choice before it calls ApplyLead.
zxiLeadDefinition zxiParSetLinking::GetLeadInDefinition(LeadType type) const {
  return ReadLeadDefinition(type, keys::kLeadInRadius, keys::kLeadInSweep);
}

zxiLeadDefinition zxiParSetLinking::GetLeadOutDefinition(LeadType type) const {
  return ReadLeadDefinition(type, keys::kLeadOutRadius, keys::kLeadOutSweep);
}

zxiLeadDefinition zxiParSetLinking::ReadLeadDefinition(LeadType type, const char* radiusKey,
                                                       const char* sweepKey) const {
  const zxiJobNode params = Parameters();
  // A tangential lead needs a radius above zero; for the other types zero is accepted as well.
  const zxiValueRange radii =
      type == LeadType::Tangential ? zxiValueRange::Positive() : zxiValueRange::NonNegative();
  // Radius and sweep are stored as results that may hold no value. Nothing is reported here; the
  // method that applies the lead decides which of them it needs.
  return {type, params.GetDoubleInRangeResult(radiusKey, radii), params.GetDoubleResult(sweepKey)};
}

void zxiParSetLinking::ApplyLead(const zxiLeadDefinition& definition, zxLeadParams& lead) const {
  switch (definition.type) {
    case LeadType::Automatic:
      return ApplyAutomaticLead(definition, lead);
    case LeadType::Tangential:
      return ApplyTangentialLead(definition, lead);
    // An unusable type changes nothing in the lead, so the engine's default lead remains.
    case LeadType::Missing:
    case LeadType::Unlisted:
      return reporter_->OnWarning("Lead arc type not found. Using default.");
  }
}

// Both kinds of lead call this before their first write, so a lead without a radius is left
// entirely unchanged.
bool zxiParSetLinking::HasLeadRadius(const zxiLeadDefinition& definition) const {
  if (!definition.radius) reporter_->OnWarning("Lead radius not found. Using defaults.");
  return definition.radius.HasValue();
}

void zxiParSetLinking::ApplyAutomaticLead(const zxiLeadDefinition& definition,
                                          zxLeadParams& lead) const {
  if (!HasLeadRadius(definition)) return;
  lead.SetType(EngineLead::Automatic);
  lead.SetArcRadius(*definition.radius);
  lead.SetAutomaticArcAxisOrientation(EngineLeadAxis::Automatic);
  // Gives the engine room to shrink the arc: a radius of 4 may go down to 2.
  lead.SetMinArcRadius(*definition.radius * kSmallestLeadShare);
}

void zxiParSetLinking::ApplyTangentialLead(const zxiLeadDefinition& definition,
                                           zxLeadParams& lead) const {
  const auto diameter =
      Parameters().TryGetDoubleInRange(keys::kCutterDiameter, zxiValueRange::Positive());
  // The arc is stored relative to the tool, so neither the diameter nor the radius can be left
  // out. The diameter is tested first, so without it the radius warning is not given.
  if (!diameter || !HasLeadRadius(definition)) return;

  // The sweep is optional: without it the lead is still applied, with the engine's sweep.
  if (definition.sweep) {
    lead.SetArcSweep(*definition.sweep);
  } else {
    reporter_->OnWarning("Lead sweep not found. Using defaults.");
  }
  lead.SetDefinitionMode(EngineLeadSize::RelativeToTool);
  lead.SetUseWidthLength(false);
  // A radius of 5 on a tool of 20 gives 5 * 200 / 20 = 50, as the arc's diameter of 10 is 50
  // percent of the tool's.
  lead.SetArcDiaOverToolDia(*definition.radius * kRadiusToDiameterPercent / *diameter);
  lead.SetType(EngineLead::Tangential);
  lead.SetAxisOrientation(EngineLeadAxis::Tangential);
}

void zxiParSetLinking::ApplyRetractionPolicy(zxGeoLib&, const MoveHandlings& retracts,
                                             const MoveHandlings& transitions,
                                             RetractionMode mode) const {
  // Both actions are settled before the first SetAction, so an early return cannot leave the lists
  // half changed.
  const auto retractAction = ChooseRetractAction(mode);
  if (!retractAction) return;
  // Without transitions the job's transition type is not read, so an unusable one cannot block the
  // retracts.
  const auto transitionAction =
      transitions.empty() ? retractAction : ChooseTransitionAction(*retractAction);
  if (!transitionAction) return;

  for (zxMoveHandling* move : retracts) move->SetAction(*retractAction);
  for (zxMoveHandling* move : transitions) move->SetAction(*transitionAction);
}

std::optional<EngineMoveAction> zxiParSetLinking::ChooseRetractAction(RetractionMode mode) const {
  const bool rotary = mode == RetractionMode::Rotary;
  const RetractStrategy strategy = GetRetractStrategy(keys::kRetractStrategy, Parameters());
  if (strategy == RetractStrategy::Full) {
    reporter_->OnDebug("Applying FULL retraction policy");
    // Only the full retract has a rotary form; the minimal one below is the same action in both
    // modes.
    return rotary ? EngineMoveAction::RotaryFullRetract : EngineMoveAction::FullRetract;
  }
  if (strategy == RetractStrategy::Minimal) {
    reporter_->OnDebug("Applying MINIMAL retraction policy");
    return EngineMoveAction::MinimalRetract;
  }
  // Blend in rotary mode fails this test and falls through to the warning, just like a strategy
  // that is missing or unknown.
  if (strategy == RetractStrategy::Blend && !rotary) {
    reporter_->OnDebug("Applying BLEND retraction policy");
    return EngineMoveAction::BlendRetract;
  }
  reporter_->OnWarning(
      "No, unknown or invalid retraction policy set. Using default leads and links.");
  return std::nullopt;
}

std::optional<EngineMoveAction> zxiParSetLinking::ChooseTransitionAction(
    EngineMoveAction retractAction) const {
  switch (GetTransitionType(keys::kTransitionType, Parameters())) {
    case TransitionType::Retract:
      // Passes on the action already chosen, so a rotary full retract also applies to the
      // transitions.
      return retractAction;
    case TransitionType::Code1:
      return EngineMoveAction::Direct;
    case TransitionType::Code2:
      return EngineMoveAction::TransitionCode2;
    case TransitionType::Code4:
      return EngineMoveAction::TransitionCode4;
    default:
      reporter_->OnWarning(
          "No, unknown or invalid transition type set. Using default leads and links.");
      return std::nullopt;
  }
}
