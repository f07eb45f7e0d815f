/*
 * Sets up a geodesic calculation by writing job parameters, model geometry and fixed values into
 * one engine object. Configure runs the steps in sequence, some of them defined in other source
 * files, and the parameter set helpers do much of the writing. Input that can't be machined ends
 * in Fail, while a missing drive clearance only gives a warning. The two other overrides deal with
 * what the engine hands back, its collision report and its error codes.
 */
#include "strategies/zxiStrategyGeodesic.h"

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

enum class EngineGeodesicFullType : int32_t { Standard = 1 };
enum class EngineStartOffset : int32_t { Standard = 0 };

}  // namespace

zxiStrategyGeodesic::zxiStrategyGeodesic(zxiJob* job, zxaPlatform* platform,
                                         zxaMessageReporter* reporter)
    : zxiStrategyBase(job, platform, reporter, "Geodesic") {}

// All steps write to the same engine object, and some address the same parts of it.
// ApplyEntryExitToMoves and ApplyRetractionPolicy, for example, both receive the six gap and link
// groups. Before moving a call, check that no later step then overwrites its values.
void zxiStrategyGeodesic::Configure(zxGeoLib& geoLib) {
  // Unlike the other strategies with research settings, this one gives the text before the flag.
  geoLib.GetMachParam().SetResearchProjectSettings(misc::zxstring("at.enable = true"));
  geoLib.GetMachParam().SetResearchParametersFlg(true);
  zxiMachParamAccessor(&geoLib).GetCalcMethodsParams().SetMethod(EngineMethod::Geodesic);
  ApplyParameterSets(geoLib);
  SetMachiningSurfaces(geoLib);
  ApplyFixedSettings(geoLib);
  ConfigureGeodesicType(geoLib);
  ConfigureCollisionAvoidance(geoLib);
  ConfigureDriveMode(geoLib);
  ConfigureSideAndHoles(geoLib);
  ConfigureStockToLeave(geoLib);
  ConfigureNumberOfPasses(geoLib);
  ConfigureCornerSmoothing(geoLib);
  ConfigurePassOrder(geoLib);
  ConfigureStepover(geoLib);
  ConfigureMachiningType(geoLib);
  zxiParSetLinking(this).SetLeadsAndLinks(geoLib);
  ApplyEntryExitToMoves(geoLib);
  ApplyRetractionPolicy(geoLib);
  ConfigureStartPosition(geoLib);
  ConfigureDriveCurves(geoLib);
  ConfigureSpiral(geoLib);
  ConfigureCutOrder(geoLib);
  ConfigureContainment(geoLib);
  ConfigureBoundaryOffset(geoLib);
}

// Any nonzero collision information rejects the result. ConfigureCollisionAvoidance switches on
// the reporting of remaining collisions when there are sets to check.
void zxiStrategyGeodesic::CheckCalculationReport(const zxGeoLib::zxCollisionsReport& report) const {
  if (report.GetCollisionInfo() != 0) Fail("Detected collisions.");
}

// Only codes with a geodesic meaning are handled here. The rest must go on to the base class, or
// their general messages would be lost.
zxiErrorTranslation zxiStrategyGeodesic::MapGeoLibErrorToMessage(int32_t code) const {
  switch (code) {
    case 8566:
      return zxiErrorTranslation(MsgDriveCurveSelectionProblem());
    case 10538:
      return zxiErrorTranslation(MsgGeodesicInputsFailed());
    default:
      return zxiStrategyBase::MapGeoLibErrorToMessage(code);
  }
}

void zxiStrategyGeodesic::ApplyParameterSets(zxGeoLib& geoLib) const {
  const zxiParSetBasic basic(this);
  basic.SetRapidRetract(geoLib);
  basic.SetSpindle(geoLib);
  basic.SetCutTolerance(geoLib);
  basic.SetSmoothingSpacing(geoLib);
  basic.SetSmoothingMaxAngle(geoLib);
  zxiParSetClearances(this).SetClearanceArea(zxiParSetMultiAxis(this), geoLib);
}

// Passes the geometry to the engine as either meshes or surfaces, never both, with a different
// setter for each kind.
void zxiStrategyGeodesic::SetMachiningSurfaces(zxGeoLib& geoLib) const {
  const zxiModel& model = *job_->GetMainModel();
  // A model without machining sets passes this test. It is stopped further down if it yields no
  // geometry.
  if (model.CountMachiningSets() > 1) Fail("Multiple touch sets provided.");

  zxSurfArray surfaces;
  zxMeshArray meshes;
  if (Parameters().GetFlag(keys::kComputeOnSurfaces)) {
    reporter_->OnDebug("computeOnSurface flag is set");
    // Only this branch can fill both arrays. Without the flag, surfaces stays empty, so the
    // failure over mixed geometry can't occur.
    model.GetMachiningGeometry(surfaces, meshes);
  } else {
    model.GetMachiningMeshes(meshes);
  }

  if (surfaces.IsEmpty() && meshes.IsEmpty()) Fail("No machining surfaces provided.");
  // At least one array has content from here on, so an empty surfaces array means that there are
  // meshes.
  if (surfaces.IsEmpty()) {
    geoLib.SetMachiningSurfaces(meshes);
  } else if (meshes.IsEmpty()) {
    geoLib.SetDriveSurfArray(surfaces);
  } else {
    Fail(
        "A mixture of surfaces and meshes is not compatible with the 'Compute on Surfaces' "
        "option.");
  }
}

// Writes values that the job can't change. The one exception is the containment tolerance, which
// follows the cut tolerance.
void zxiStrategyGeodesic::ApplyFixedSettings(zxGeoLib& geoLib) const {
  const double tolerance = zxiParSetBasic(this).RequireCutTolerance();
  const zxiMachParamAccessor engine(&geoLib);

  auto& mesh = engine.GetTriangleMeshParams();
  mesh.SetOutputPatternFlg(false);
  mesh.SetGeodesicFullType(EngineGeodesicFullType::Standard);
  // Twice the cut tolerance, so a tolerance of 0.01 gives 0.02 here.
  mesh.SetGuideCurveToContainmentTolerance(2 * tolerance);
  mesh.GetSharedMiscParams().SetUseMinimumDistanceFlg(false);
  mesh.GetSharedMiscParams().SetDeviationFactor(1.0);
  mesh.SetTrimCutsFlg(false);
  mesh.SetCreateFinalPathFlg(false);

  engine.GetToolAxisControlParams().GetTiltRelativeToCutDirParams().SetAllowFlipSideDirFlg(false);

  zx5axParams& machining = geoLib.GetMachParam();
  machining.SetStartMargin(0.0);
  machining.SetAngleRangeFlg(false);
  machining.GetContourStartExtraLength().SetValue(0.0);
  machining.GetContourEndExtraLength().SetValue(0.0);
  machining.SetSynchronizePointsFlg(false);
}

// The clearance of the drive thickness set becomes the stock left on the part. If it is missing,
// the engine's value stays and the job goes on.
void zxiStrategyGeodesic::ConfigureStockToLeave(zxGeoLib& geoLib) const {
  if (const auto stock = job_->GetMainModel()->GetThicknessSetClearance(keys::kThicknessSetDrive)) {
    geoLib.GetMachParam().SetStockRemain(*stock);
  } else {
    reporter_->OnWarning("Missing drive surface set clearance.");
  }
}

// Covers small and large moves for gaps along the cut, links between passes and links between
// slices. The helper gets pointers to the engine's own groups and not to copies.
void zxiStrategyGeodesic::ApplyEntryExitToMoves(zxGeoLib& geoLib) const {
  const zxiMachParamAccessor engine(&geoLib);
  zxiParSetLinking(this).SetMoveEntryExit(
      geoLib, {&engine.GetGapsAlongCutSmallMoves(), &engine.GetGapsAlongCutLargeMoves(),
               &engine.GetLinkBetweenPassesSmallMoves(), &engine.GetLinkBetweenPassesLargeMoves(),
               &engine.GetLinkBetweenSlicesSmallMoves(), &engine.GetLinkBetweenSlicesLargeMoves()});
}

// Splits the same six groups into two lists. Links between passes are in the first list for small
// and large moves alike, while for gaps and slices only the large moves are there. A group moved
// to the other list is treated differently by the helper.
void zxiStrategyGeodesic::ApplyRetractionPolicy(zxGeoLib& geoLib) const {
  const zxiMachParamAccessor engine(&geoLib);
  zxiParSetLinking(this).ApplyRetractionPolicy(
      geoLib,
      {&engine.GetGapsAlongCutLargeMoves(), &engine.GetLinkBetweenSlicesLargeMoves(),
       &engine.GetLinkBetweenPassesSmallMoves(), &engine.GetLinkBetweenPassesLargeMoves()},
      {&engine.GetGapsAlongCutSmallMoves(), &engine.GetLinkBetweenSlicesSmallMoves()},
      RetractionMode::Standard);
}

// The offset type and a shift of zero are set explicitly, so no earlier shift remains beside the
// entry position taken from the job.
void zxiStrategyGeodesic::ConfigureStartPosition(zxGeoLib& geoLib) const {
  zxiParSetBasic(this).SetEntryPosition(geoLib);
  geoLib.GetMachParam().SetStartPositionOffsetType(EngineStartOffset::Standard);
  geoLib.GetMachParam().SetStartPositionShiftValue(0.0);
}
