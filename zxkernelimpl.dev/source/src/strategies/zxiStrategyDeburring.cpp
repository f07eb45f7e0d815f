/*
 * Sets up deburring: Configure selects the method, applies the shared parameter sets and then runs
 * one step for each group of settings, all writing to the same zxGeoLib. Steps whose parameters
 * are absent mostly leave the engine's settings alone. Missing machining surfaces or thickness
 * groups, or more than one avoid set, end the run. After the calculation, MapGeoLibErrorToMessage
 * decides which engine codes count as warnings.
 */
#include "strategies/zxiStrategyDeburring.h"

#include "job/zxiJob.h"
#include "job/zxiModel.h"
#include "report/zxaMessageReporter.h"
#include "strategies/parsets/zxiParSetBasic.h"
#include "strategies/parsets/zxiParSetClearances.h"
#include "strategies/parsets/zxiParSetLinking.h"
#include "strategies/parsets/zxiParSetMultiAxis.h"
#include "strategies/zxiMachParamAccessor.h"
#include "strategies/zxiMessages.h"

namespace {

// The engine receives these numbers, so they must not be renumbered.
enum class EnginePathDirection : int32_t { Climb = 1, Conventional = 2 };
enum class EngineToolContact : int32_t { Fixed = 1 };

// The smallest lead radius that is accepted, per unit of cutter diameter: a cutter of 8 needs at
// least 1.
constexpr double kSmallestLeadPerDiameter = 0.125;
// The engine may shrink a lead to this share of its radius.
constexpr double kSmallestLeadShare = 0.1;

// The collision check that goes with the second set of check surfaces.
constexpr size_t kAvoidCheck = 1;

}  // namespace

zxiStrategyDeburring::zxiStrategyDeburring(zxiJob* job, zxaPlatform* platform,
                                           zxaMessageReporter* reporter)
    : zxiStrategyBase(job, platform, reporter, "Deburr") {}

void zxiStrategyDeburring::Configure(zxGeoLib& geoLib) {
  const zxiMachParamAccessor engine(&geoLib);
  engine.GetCalcMethodsParams().SetMethod(EngineMethod::Deburring);
  engine.GetDeburringParams().SetUseNewDeburringParamsFlg(true);
  ApplyParameterSets(geoLib);
  ConfigureMachiningSurfaces(geoLib);
  ConfigureToolAxis(geoLib);
  ConfigurePathDirection(geoLib);
  ConfigureContactPoint(geoLib);
  ConfigureLeadRadius(geoLib);
  ConfigureRetraction(geoLib);
  ConfigureEdgeDetection(geoLib);
  ConfigureEdgeCurves(geoLib);
  ConfigureEdgeShape(geoLib);
  ConfigureExcludedEdges(geoLib);
  ConfigureInnerCorners(geoLib);
  ConfigureMultipleCuts(geoLib);
  ConfigureAvoidSet(geoLib);
  ConfigureDetectionArea(geoLib);
}

// Having nothing to deburr is no error: the host gets a warning and no toolpath.
zxiErrorTranslation zxiStrategyDeburring::MapGeoLibErrorToMessage(int32_t code) const {
  using enum zxiErrorTranslation::Kind;
  switch (code) {
    case 8204:
    case 8220:
      return {UserWarning, MsgNoDeburrEdges()};
    case 8217:
      return {UserWarning, MsgNoDeburrEdgesInHeightLimit()};
    case 8216:
    case 8218:
    case 8219:
    case 8221:
      // These codes are warnings too, but carry no text of their own from here.
      return zxiErrorTranslation(LibraryWarning);
    default:
      // Handing the rest on keeps the shared messages: 8511, for instance, still gets the base
      // class's text.
      return zxiStrategyBase::MapGeoLibErrorToMessage(code);
  }
}

void zxiStrategyDeburring::ApplyParameterSets(zxGeoLib& geoLib) const {
  const zxiParSetBasic basic(this);
  basic.SetStepover(geoLib);
  basic.SetRapidRetract(geoLib);
  basic.SetSpindle(geoLib);
  // Without rest surfaces no stock is set here; there is no bar to fall back on as in the rotary
  // strategies.
  if (basic.HasRestSurfaces()) basic.SetStockFromRestSurfaces(geoLib);
  basic.SetCutTolerance(geoLib);
  basic.SetToolClearances(geoLib);
  basic.SetMaxAngleChange(geoLib);

  zxiParSetClearances clearances(this);
  // A setting of the object itself, so it has to be made before SetClearanceArea is called on it.
  clearances.SetResolveAutomatic(true);
  clearances.SetClearanceArea(zxiParSetMultiAxis(this), geoLib);

  zxiParSetLinking(this).SetLinkDistances(geoLib);
}

void zxiStrategyDeburring::ConfigureMachiningSurfaces(zxGeoLib& geoLib) const {
  zxMeshArray meshes;
  job_->GetMainModel()->GetMachiningMeshes(meshes);
  // A job without surfaces is an error and ends the run, unlike a part on which the engine finds
  // no edges.
  if (meshes.IsEmpty()) Fail("No machining surfaces provided.");
  geoLib.SetMachiningSurfaces(meshes);
}

void zxiStrategyDeburring::ConfigurePathDirection(zxGeoLib& geoLib) const {
  const zxiJobNode params = Parameters();
  // In five-axis work the direction is passed on only together with a fixed contact point.
  // Otherwise the engine keeps its own, and no warning is given even if the key is missing.
  if (zxiParSetMultiAxis(this).GetMachiningType() == MultiAxisMachiningType::FiveAxis &&
      !params.GetFlag(keys::kFixedToolContactPoint))
    return;

  const LinkDirection direction = GetLinkDirection(keys::kLinkDirection, params);
  // Whatever is not conventional becomes climb, so an unknown direction is cut as climb and the
  // warning below tells the host.
  zxiMachParamAccessor(&geoLib).GetDeburringParams().SetPathDirection(
      direction == LinkDirection::Conventional ? EnginePathDirection::Conventional
                                               : EnginePathDirection::Climb);
  if (direction != LinkDirection::Climb && direction != LinkDirection::Conventional)
    reporter_->OnWarning("No or unknown machining direction set. Using default direction.");
}

void zxiStrategyDeburring::ConfigureContactPoint(zxGeoLib& geoLib) const {
  const zxiJobNode params = Parameters();
  if (!params.GetFlag(keys::kFixedToolContactPoint)) return;
  auto& deburring = zxiMachParamAccessor(&geoLib).GetDeburringParams();
  deburring.SetToolContactMode(EngineToolContact::Fixed);
  // Whole percent become a fraction: 25 turns into 0.25. The divisor has to be 100.0, since
  // dividing by an integer would cut 25 down to 0. Without a usable value the mode is still fixed,
  // with the point that the engine has.
  if (const auto percent =
          params.TryGetIntInRange(keys::kContactPointProportion, zxiValueRange::Closed(0, 100)))
    deburring.SetFixedToolContactPoint(*percent / 100.0);
}

void zxiStrategyDeburring::ConfigureLeadRadius(zxGeoLib& geoLib) const {
  const auto diameter = zxiParSetBasic(this).GetCutterDiameter();
  // The lower bound of the radius depends on the diameter, so without one the radius cannot be
  // checked and both settings stay as they are.
  if (!diameter) return;
  const auto radius = Parameters().TryGetDoubleInRange(
      keys::kLeadInRadius, zxiValueRange::AtLeast(*diameter * kSmallestLeadPerDiameter));
  if (!radius) return;
  auto& deburring = zxiMachParamAccessor(&geoLib).GetDeburringParams();
  // With a cutter of 8 a radius of 2 is accepted and its minimum becomes 0.2; a radius of 0.5 is
  // below the bound of 1 and sets neither.
  deburring.SetLeadRadius(*radius);
  deburring.SetLeadMinRadius(*radius * kSmallestLeadShare);
}

// The policy of the other strategies, except that deburring knows no minimal retraction.
void zxiStrategyDeburring::ConfigureRetraction(zxGeoLib& geoLib) const {
  if (GetRetractStrategy(keys::kRetractStrategy, Parameters()) == RetractStrategy::Minimal) {
    // Leaving here means that no policy is applied at all, and the moves keep the engine's
    // settings.
    reporter_->OnWarning(
        "No, unknown or invalid retraction policy set. Using default leads and links.");
    return;
  }
  const zxiMachParamAccessor engine(&geoLib);
  // The large moves alone are listed; small gaps and small steps between slices are not put under
  // the policy here.
  zxiParSetLinking(this).ApplyRetractionPolicy(
      geoLib, {&engine.GetGapsAlongCutLargeMoves(), &engine.GetLinkBetweenSlicesLargeMoves()}, {},
      RetractionMode::Standard);
}

void zxiStrategyDeburring::ConfigureAvoidSet(zxGeoLib& geoLib) const {
  const zxiModel& model = *job_->GetMainModel();
  // Needed even by a job that has nothing to avoid, so this comes before the sets are counted.
  if (!model.HasThicknessGroups()) Fail("No thickness sets were found.");
  // A single engine check is set up below, with one clearance, so a second set would have nowhere
  // to go.
  if (model.CountAvoidSets() > 1) Fail("This strategy only supports one avoid set.");

  zxMeshArray meshes;
  model.GetAllAvoidSetMeshes(meshes);
  // Nothing to avoid: the check is left as the engine has it.
  if (meshes.IsEmpty()) return;
  geoLib.SetCheckSurfArray2(meshes);

  const double clearance = model.GetAvoidClearance();
  // Bound by reference so that the changes reach the engine's own entry. The index picks the
  // second operation, so the list must hold at least two.
  auto& check = zxiMachParamAccessor(&geoLib).GetCollCtrlParams().GetOperations()[kAvoidCheck];
  check.SetEnabledFlg(true);
  // The one clearance of the avoid set is used for the check surfaces and the drive surfaces
  // alike.
  check.SetCheckSurfacesClearance(clearance);
  check.SetDriveSurfacesClearance(clearance);
  check.SetUseCheckSurfacesFlg(true);
}
