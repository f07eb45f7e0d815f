#include "strategies/zxiStrategySwarf.h"

#include "report/zxaMessageReporter.h"
#include "strategies/parsets/zxiParSetBasic.h"
#include "strategies/parsets/zxiParSetClearances.h"
#include "strategies/parsets/zxiParSetLinking.h"
#include "strategies/parsets/zxiParSetMultiAxis.h"
#include "strategies/zxiMachParamAccessor.h"
#include "strategies/zxiMessages.h"
#include "strategies/zxiResearchSettings.h"

namespace {

enum class EngineStartPoint : int32_t { Automatic = 1, UserDefined = 4 };

}  // namespace

zxiStrategySwarf::zxiStrategySwarf(zxiJob* job, zxaPlatform* platform, zxaMessageReporter* reporter)
    : zxiStrategyBase(job, platform, reporter, "Advanced Swarf") {}

void zxiStrategySwarf::Configure(zxGeoLib& geoLib) {
  zxiMachParamAccessor(&geoLib).GetCalcMethodsParams().SetMethod(EngineMethod::Swarf);
  ApplyParameterSets(geoLib);
  ConfigureMachiningType(geoLib);
  ConfigureOneWayDirection(geoLib);
  ApplyRetractionPolicy(geoLib);
  ApplyEntryExitToMoves(geoLib);
  ConfigureGeometry(geoLib);
  ConfigureMachiningSide(geoLib);
  ConfigureTiltLines(geoLib);
  ConfigureEntryPosition(geoLib);
  ConfigureSyncMode(geoLib);
  ConfigurePassExtension(geoLib);
  ConfigureCollisionHandling(geoLib);
  ConfigureRelinkCheckSurfaces(geoLib);
  ConfigureStepovers(geoLib);
  ConfigureStepdowns(geoLib);
  ConfigureMachiningDirection(geoLib);
  ConfigureAxialOffset(geoLib);
  ConfigureSequence(geoLib);
  ConfigureCorners(geoLib);
  SetResearchSettings(geoLib, {"CustomToolPartsForCheckSurfaceRelink = 15\n",
                               "CollisionEliminateArcsFromOffset = 0\n"});
}

zxiErrorTranslation zxiStrategySwarf::MapGeoLibErrorToMessage(int32_t code) const {
  if (code == 33850) return zxiErrorTranslation(MsgGuideCurvesNotExtracted());
  return zxiStrategyBase::MapGeoLibErrorToMessage(code);
}

void zxiStrategySwarf::ApplyParameterSets(zxGeoLib& geoLib) const {
  const zxiParSetBasic basic(this);
  basic.SetStepover(geoLib);
  basic.SetRapidRetract(geoLib);
  basic.SetSpindle(geoLib);
  if (basic.HasRestSurfaces()) basic.SetStockFromRestSurfaces(geoLib);
  basic.SetCutTolerance(geoLib);
  basic.SetToolClearances(geoLib);
  basic.SetSmoothingSpacing(geoLib);
  basic.SetSmoothingMaxAngle(geoLib);
  zxiParSetClearances(this).SetClearanceArea(zxiParSetMultiAxis(this), geoLib);
  zxiParSetLinking(this).SetLeadsAndLinks(geoLib);
}

void zxiStrategySwarf::ConfigureMachiningType(zxGeoLib& geoLib) const {
  const zxiParSetMultiAxis multiAxis(this);
  multiAxis.SetOutputType(geoLib);
  if (!multiAxis.IsMultiAxis()) return;

  if (multiAxis.GetMachiningType() == MultiAxisMachiningType::FourAxis) {
    zxiMachParamAccessor(&geoLib).GetToolAxisControlParams().SetTiltAxis(EngineAxis::X);
    multiAxis.SetTilt(geoLib);
    multiAxis.SetPointToolToRotaryAxis(geoLib, ToolAxisMode::Tilt);
  }
  ConfigureRotationAxisChanges(geoLib);
}

void zxiStrategySwarf::ConfigureRotationAxisChanges(zxGeoLib& geoLib) const {
  zxiMachParamAccessor(&geoLib).GetSwarfParams().SetMinimizeRotationAxisChangesFlg(
      Parameters().TryGetBoolOr(keys::kMinimizeRotationAxisChanges, false));
}

void zxiStrategySwarf::ApplyRetractionPolicy(zxGeoLib& geoLib) const {
  const zxiMachParamAccessor engine(&geoLib);
  zxiParSetLinking(this).ApplyRetractionPolicy(
      geoLib,
      {&engine.GetGapsAlongCutLargeMoves(), &engine.GetLinkBetweenSlicesLargeMoves(),
       &engine.GetLinkBetweenPassesLargeMoves(), &engine.GetLinkBetweenRegionsSmallMoves(),
       &engine.GetLinkBetweenRegionsLargeMoves()},
      {&engine.GetGapsAlongCutSmallMoves(), &engine.GetLinkBetweenSlicesSmallMoves(),
       &engine.GetLinkBetweenPassesSmallMoves()},
      RetractionMode::Standard);
}

void zxiStrategySwarf::ApplyEntryExitToMoves(zxGeoLib& geoLib) const {
  const zxiMachParamAccessor engine(&geoLib);
  zxiParSetLinking(this).SetMoveEntryExit(
      geoLib,
      {&engine.GetGapsAlongCutSmallMoves(), &engine.GetGapsAlongCutLargeMoves(),
       &engine.GetLinkBetweenPassesSmallMoves(), &engine.GetLinkBetweenPassesLargeMoves(),
       &engine.GetLinkBetweenSlicesSmallMoves(), &engine.GetLinkBetweenSlicesLargeMoves(),
       &engine.GetLinkBetweenRegionsSmallMoves(), &engine.GetLinkBetweenRegionsLargeMoves()});
}

void zxiStrategySwarf::ConfigureEntryPosition(zxGeoLib& geoLib) const {
  const zxiMachParamAccessor engine(&geoLib);
  auto& swarf = engine.GetSwarfParams();
  if (!Parameters().HasMember(keys::kEntryPosition)) {
    swarf.SetStartPointMode(EngineStartPoint::Automatic);
  } else if (const auto position = Parameters().TryGetPoint3d(keys::kEntryPosition)) {
    swarf.SetStartPointMode(EngineStartPoint::UserDefined);
    swarf.SetStartPoint(engine.GetWorkPlane().AbsoluteCoordToRelativeCoord(*position));
  }
}

void zxiStrategySwarf::ConfigureSyncMode(zxGeoLib& geoLib) const {
  using enum SyncMode;
  const SyncMode mode = GetSyncMode(keys::kSyncMode, Parameters());
  const auto code = ToEngineCode(mode, {{Automatic, 11},
                                        {SyncWithUpperLowerCurves, 1},
                                        {ShortestDistance, 5},
                                        {SyncWithMainDirection, 3},
                                        {NormalToGuideCurve, 6},
                                        {SyncWithIsoCurves, 10}});
  if (!code) {
    reporter_->OnWarning("Missing or unknown synchronization mode. Using default.");
    return;
  }

  auto& swarf = zxiMachParamAccessor(&geoLib).GetSwarfParams();
  swarf.SetSwarfingMode(*code);
  if (mode == SyncWithMainDirection) ConfigureMainDirection(geoLib);
  if (mode != ShortestDistance) return;
  if (const auto distance = Parameters().TryGetDouble(keys::kFanDistance))
    swarf.SetFanningDistance(*distance);
}

// Unlike the other axes, this one goes to the engine in absolute coordinates.
void zxiStrategySwarf::ConfigureMainDirection(zxGeoLib& geoLib) const {
  if (!Parameters().HasMember(keys::kSyncModeMainDirection)) {
    reporter_->OnWarning("Missing Synchronization Mode main direction. Using default.");
    return;
  }
  const cadcam::zxPoint3d direction = Parameters().GetPoint3d(keys::kSyncModeMainDirection);
  const zxiMachParamAccessor engine(&geoLib);
  auto& toolAxis = engine.GetToolAxisControlParams();
  toolAxis.SetTiltAxis(EngineAxis::UserDefined);
  toolAxis.SetTiltAxisDef(MakeAxis(engine.GetWorkPlane().GetOrigin(), direction));
}

void zxiStrategySwarf::ConfigurePassExtension(zxGeoLib& geoLib) const {
  using enum PassExtensionMethod;
  const zxiJobNode params = Parameters();
  auto& extension = zxiMachParamAccessor(&geoLib).GetSwarfParams().GetExtensionParams();

  if (const auto type = ToEngineCode(GetPassExtensionMethod(keys::kPassExtensionMethod, params),
                                     {{Automatic, 0}, {AlignEdges, 1}})) {
    extension.SetExtensionType(*type);
  } else {
    reporter_->OnWarning("Missing or unknown extension method. Using default.");
  }
  if (const auto length =
          params.TryGetDoubleInRange(keys::kPassExtension, zxiValueRange::NonNegative()))
    extension.SetExtensionAtStart(*length);
  if (const auto length =
          params.TryGetDoubleInRange(keys::kPassExtensionEnd, zxiValueRange::NonNegative()))
    extension.SetExtensionAtEnd(*length);
}
