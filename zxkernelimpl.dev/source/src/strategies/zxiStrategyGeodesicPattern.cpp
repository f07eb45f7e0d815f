// What drives the passes, how many there are and in which order they are cut.

#include <algorithm>

#include "report/zxaMessageReporter.h"
#include "strategies/parsets/zxiParSetBasic.h"
#include "strategies/zxiEngineCodes.h"
#include "strategies/zxiMachParamAccessor.h"
#include "strategies/zxiStrategyGeodesic.h"

namespace {

// This code lies outside the 0 to 4 table in ConfigureDriveMode, because it depends on the
// geodesic mode as well as on the drive mode.
enum class EngineDriveInput : int32_t { AutomaticBlend = 6 };
enum class EngineCuttingArea : int32_t { ByStepover = 0, ByNumberOfCuts = 2 };
enum class EngineMedialAxis : int32_t { Standard = 0 };
enum class EngineGeodesicStepover : int32_t { Standard = 1 };
enum class EngineBlendSmoothing : int32_t { Off = 0, On = 1 };
enum class EngineSpiral : int32_t { Full = 0, Blended = 2 };

// A blended spiral steps from one closed pass to the next within this many stepovers.
constexpr double kSpiralBlendStepovers = 3.0;

}  // namespace

GeodesicMode zxiStrategyGeodesic::Mode() const {
  return GetGeodesicMode(keys::kGeodesicMode, Parameters());
}

GeodesicDriveMode zxiStrategyGeodesic::DriveMode() const {
  return GetGeodesicDriveMode(keys::kGeodesicDriveMode, Parameters());
}

// Two decisions hang on this test: ConfigureDriveMode replaces the input type, and ConfigureSpiral
// treats the passes as open.
bool zxiStrategyGeodesic::IsAutomaticBlend() const {
  return Mode() == GeodesicMode::Blend && (DriveMode() == GeodesicDriveMode::AutoMachineArea ||
                                           DriveMode() == GeodesicDriveMode::AutoSurfBoundary);
}

// Reads the curves back from geoLib, so ConfigureDriveCurves has to store them first. One open
// curve among three closed ones is enough for true. Drive modes other than UserCurves give false
// without touching the curves.
bool zxiStrategyGeodesic::HasOpenDriveCurve(zxGeoLib& geoLib) const {
  if (DriveMode() != GeodesicDriveMode::UserCurves) return false;
  const zxCurvArray curves = *geoLib.GetDriveCurves();
  // An empty array has to stop here: all_of over no elements is true, so the result would claim
  // that the drive curves are closed.
  if (curves.IsEmpty()) Fail("Error whilst handling drive curves.");
  return !std::ranges::all_of(curves, &zxCurve::IsClosed);
}

void zxiStrategyGeodesic::ConfigureGeodesicType(zxGeoLib& geoLib) const {
  // ToEngineCode gives no value for a mode that isn't in the table. Fail must not return, since
  // the code is dereferenced right after the check.
  const auto type = ToEngineCode(Mode(), {{GeodesicMode::Blend, 1}, {GeodesicMode::Scallop, 0}});
  if (!type) Fail("No valid geodesic type found.");
  zxiMachParamAccessor(&geoLib).GetTriangleMeshParams().SetGeodesicType(*type);
}

void zxiStrategyGeodesic::ConfigureDriveMode(zxGeoLib& geoLib) const {
  using enum GeodesicDriveMode;
  const auto input = ToEngineCode(DriveMode(), {{AutoMachineArea, 0},
                                                {AutoSurfBoundary, 1},
                                                {AutoCenter, 2},
                                                {UserCurves, 3},
                                                {MedialAxis, 4}});
  if (!input) Fail("No valid geodesic drive mode found.");
  auto& mesh = zxiMachParamAccessor(&geoLib).GetTriangleMeshParams();
  mesh.SetGeodesicDriveInputType(*input);
  // Overwrites the code written just above, so the order matters. Blend with AutoMachineArea
  // writes 0 and then 6, while Scallop with AutoMachineArea keeps 0.
  if (IsAutomaticBlend()) mesh.SetGeodesicDriveInputType(EngineDriveInput::AutomaticBlend);
}

void zxiStrategyGeodesic::ConfigureSideAndHoles(zxGeoLib& geoLib) const {
  const zxiJobNode params = Parameters();
  const MachiningSide side = GetMachiningSide(keys::kMachiningSide, params);
  // The flag is written only for a recognised side: false for Side1 and true for Side2. Otherwise
  // it keeps the value it already had, and the job goes on with a warning.
  if (side == MachiningSide::Side1 || side == MachiningSide::Side2) {
    zxiMachParamAccessor(&geoLib).GetTriangleMeshParams().SetMachineOnOppositeSiteFlg(
        side == MachiningSide::Side2);
  } else {
    reporter_->OnWarning("No valid indication of machining side found. Using default");
  }

  zx5axParams& machining = geoLib.GetMachParam();
  machining.SetFillHolesFlg(params.TryGetBoolOr(keys::kIgnoreHoles, false));
  machining.SetNoCutsInHolesFlg(false);
  machining.SetExtendMeshBoundaryFlg(false);
}

void zxiStrategyGeodesic::ConfigureNumberOfPasses(zxGeoLib& geoLib) const {
  const zxiJobNode params = Parameters();
  // The presence of the key decides, not its value: without it the stepover limits the area, with
  // it the number of cuts does. The count is then read with a positive range.
  if (!params.HasMember(keys::kNumberOfStepovers)) {
    geoLib.GetMachParam().SetCuttingAreaType(EngineCuttingArea::ByStepover);
    return;
  }
  geoLib.GetMachParam().SetCuttingAreaType(EngineCuttingArea::ByNumberOfCuts);
  int32_t passes = 0;
  params.ReadIntInRange(keys::kNumberOfStepovers, zxiValueRange::Positive(), passes);
  zxiMachParamAccessor(&geoLib).GetTriangleMeshParams().SetGeodesicNumberOfCuts(passes);
}

void zxiStrategyGeodesic::ConfigureCornerSmoothing(zxGeoLib& geoLib) const {
  const zxiJobNode params = Parameters();
  zx5axParams& machining = geoLib.GetMachParam();
  machining.SetRadiusFitFlg(true);

  // The result has three outcomes. An accepted radius is set, a refused one is reported with its
  // explanation, and one that is neither leaves the engine's radius as it is without a message.
  const auto radius =
      params.GetDoubleInRangeResult(keys::kMinimumCuttingRadius, zxiValueRange::NonNegative());
  if (radius) zxiMachParamAccessor(&geoLib).GetTriangleMeshParams().SetSmoothCornerRadius(*radius);
  if (radius.IsRefused()) reporter_->OnWarning(radius.GetError().GetExplanation());

  // The flag is written in both modes, so Blend switches the extra centre pass off explicitly,
  // even if the job asks for it.
  machining.SetAddMedialAxisToCutsFlg(Mode() == GeodesicMode::Scallop &&
                                      params.TryGetBoolOr(keys::kOffsetCentreline, false));
  machining.SetMedialAxisToCutsMode(EngineMedialAxis::Standard);
}

void zxiStrategyGeodesic::ConfigurePassOrder(zxGeoLib& geoLib) const {
  const zxiJobNode params = Parameters();
  zx5axParams& machining = geoLib.GetMachParam();
  if (params.GetFlag(keys::kOrderByArea)) {
    reporter_->OnDebug("Machining area regions");
    machining.SetMachiningAreaMode(EngineAreaOrder::ByRegion);
  } else {
    reporter_->OnDebug("Machining area lanes");
    machining.SetMachiningAreaMode(EngineAreaOrder::ByLevel);
  }

  const bool insideOut = params.TryGetBoolOr(keys::kLinkInsideOutside, false);
  // Modes driven from the outline or from user curves pass insideOut on unchanged. For AutoCenter
  // and MedialAxis the geodesic mode matters: with insideOut false, Scallop sets the reverse flag
  // to true and Blend sets it to false.
  switch (DriveMode()) {
    case GeodesicDriveMode::AutoMachineArea:
    case GeodesicDriveMode::AutoSurfBoundary:
    case GeodesicDriveMode::UserCurves:
      return machining.SetReverseCutsFlg(insideOut);
    case GeodesicDriveMode::AutoCenter:
    case GeodesicDriveMode::MedialAxis:
      // A scallop that is driven from the middle runs outwards unless it is reversed.
      return machining.SetReverseCutsFlg(Mode() == GeodesicMode::Scallop ? !insideOut : insideOut);
    default:
      return reporter_->OnWarning(
          "Unable to set inside outside direction due to missing drive mode. Using default.");
  }
}

void zxiStrategyGeodesic::ConfigureStepover(zxGeoLib& geoLib) const {
  const zxiJobNode params = Parameters();
  const zxiMachParamAccessor engine(&geoLib);
  engine.GetTriangleMeshParams().SetGeodesicStepover(EngineGeodesicStepover::Standard);
  // Without a usable stepover the maximum distance isn't written and keeps its earlier value.
  if (const auto stepover = params.TryGetDoubleInRange(keys::kStepover, zxiValueRange::Positive()))
    geoLib.GetMachParam().SetMaxStepoverDistance(*stepover);

  // Smoothing belongs to the morph pattern, so a scallop leaves that parameter alone.
  if (Mode() != GeodesicMode::Blend) return;
  engine.GetCalcMethodsParams().GetGeodesicParams().SetMorphPatternSmoothingMode(
      params.TryGetBoolOr(keys::kSmoothStepovers, false) ? EngineBlendSmoothing::On
                                                         : EngineBlendSmoothing::Off);
}

void zxiStrategyGeodesic::ConfigureDriveCurves(zxGeoLib& geoLib) const {
  // Only two drive modes get past this chain. UserCurves must first deliver curves, which
  // HasOpenDriveCurve later reads from geoLib; MedialAxis has none to read but shares the
  // extension and side settings below. Other modes return early.
  if (DriveMode() == GeodesicDriveMode::UserCurves) {
    zxCurvArray curves;
    zxiParSetBasic(this).ReadEdgeCurves(curves);
    if (curves.IsEmpty()) Fail("Error reading drive curves.");
    geoLib.SetDriveCurves(curves);
  } else if (DriveMode() != GeodesicDriveMode::MedialAxis) {
    return;
  }

  using enum PropagationDirection;
  const zxiJobNode params = Parameters();
  auto& mesh = zxiMachParamAccessor(&geoLib).GetTriangleMeshParams();
  // The extension flag is written only when the job states it, so true and false both count as a
  // choice and an absent value changes nothing.
  if (const auto extend = params.TryGetBool(keys::kExtendCurveToBoundary))
    mesh.SetExtendInputFlg(*extend);
  if (const auto side = ToEngineCode(GetPropagationDirection(keys::kPropagationDirection, params),
                                     {{Side1, 1}, {Side2, 2}, {Both, 0}})) {
    mesh.SetCutSideRelativeToDriveCurve(*side);
  } else {
    reporter_->OnWarning("No valid propagation direction found. Using default");
  }
}

// Closed one-way passes are always joined into a spiral; the job only chooses how gradually.
void zxiStrategyGeodesic::ConfigureSpiral(zxGeoLib& geoLib) const {
  const zxiJobNode params = Parameters();
  // Set before the first return, so that jobs cutting both ways get their link direction too.
  zxiParSetBasic(this).SetLinkDirection(geoLib);
  if (GetLinkDirection(keys::kLinkDirection, params) == LinkDirection::BothWays) return;

  const bool fullSpiral = params.TryGetBoolOr(keys::kSpiral, false);
  // IsAutomaticBlend comes first and spares the curve check. For other UserCurves jobs
  // HasOpenDriveCurve runs even when a full spiral is requested, so missing drive curves end the
  // run there as well.
  const bool openPasses = IsAutomaticBlend() || HasOpenDriveCurve(geoLib);
  // Open passes become a spiral only on request. An open user curve without the spiral flag stops
  // here; with the flag it gets the Full type, and closed curves without the flag get the Blended
  // type.
  if (openPasses && !fullSpiral) return;

  zx5axParams& machining = geoLib.GetMachParam();
  machining.SetCurMachType(EngineMachType::Spiral);
  if (fullSpiral) {
    machining.SetSpiralMachType(EngineSpiral::Full);
  } else {
    machining.SetSpiralMachType(EngineSpiral::Blended);
    // The distance scales with the stepover: a stepover of 0.4 gives a blend distance of 3.0 * 0.4
    // = 1.2.
    machining.SetSpiralMachBlendDistance(
        kSpiralBlendStepovers *
        params.GetDoubleInRange(keys::kStepover, zxiValueRange::Positive()));
  }
  machining.SetSpiralCloseFirstContourFlg(true);
  machining.SetSpiralCloseLastContourFlg(true);
}

void zxiStrategyGeodesic::ConfigureCutOrder(zxGeoLib& geoLib) const {
  using enum CutOrder;
  // A requested spiral takes precedence, so the job's cut order is neither read nor checked in
  // that case.
  if (Parameters().GetFlag(keys::kSpiral)) return;
  const CutOrder order = GetCutOrder(keys::kCutOrder, Parameters());
  // The three listed orders map to 0, 1 and 2. Without a code, Unlisted gives a warning in both
  // geodesic modes, while any other order without a code gives one only for Blend; a scallop then
  // silently keeps the engine's order.
  if (const auto code = ToEngineCode(
          order, {{Standard, 0}, {FromCenterToOutside, 1}, {FromOutsideToCenter, 2}})) {
    geoLib.GetMachParam().SetCurCutOrder(*code);
  } else if (order == Unlisted) {
    reporter_->OnWarning("Unknown cut order found. Using default");
  } else if (Mode() == GeodesicMode::Blend) {
    reporter_->OnWarning("No valid cut order found. Using default");
  }
}
