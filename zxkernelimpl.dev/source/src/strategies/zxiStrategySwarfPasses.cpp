// How many passes there are, their order and direction, and what they do in corners.

#include "input/zxiEnumerations.h"
#include "input/zxiJobNode.h"
#include "report/zxaMessageReporter.h"
#include "strategies/zxiEngineCodes.h"
#include "strategies/zxiMachParamAccessor.h"
#include "strategies/zxiStrategySwarf.h"

namespace {

enum class EngineSlices : int32_t { ByDistance = 0, ByNumber = 1 };
// The reverse of the numbers that the other methods use.
enum class EngineSwarfAreaOrder : int32_t { ByRegion = 0, ByLevel = 1 };
enum class EngineShift : int32_t { Constant = 0, Gradual = 1 };
enum class EngineInsideCorners : int32_t { Round = 1 };

constexpr zxiValueRange kSeveral = zxiValueRange::GreaterThan(1);
constexpr const char* kUnknownDirection =
    "No or unknown machining direction set. Using default direction.";

}  // namespace

bool zxiStrategySwarf::HasMultipleStepdowns() const {
  return Parameters().GetFlag(keys::kAutomaticStepdowns) ||
         Parameters().GetIntInRangeResult(keys::kNumberOfStepdowns, kSeveral).HasValue();
}

bool zxiStrategySwarf::HasMultipleStepovers() const {
  return Parameters().GetIntInRangeResult(keys::kNumberOfStepovers, kSeveral).HasValue();
}

void zxiStrategySwarf::ConfigureOneWayDirection(zxGeoLib& geoLib) const {
  switch (GetLinkDirection(keys::kLinkDirection, Parameters())) {
    case LinkDirection::Climb:
    case LinkDirection::BothWays:
      return geoLib.GetMachParam().SetMachDirForOneWay(EngineCutDirection::Climb);
    case LinkDirection::Conventional:
      return geoLib.GetMachParam().SetMachDirForOneWay(EngineCutDirection::Conventional);
    default:
      return reporter_->OnWarning(kUnknownDirection);
  }
}

void zxiStrategySwarf::ConfigureStepovers(zxGeoLib& geoLib) const {
  const zxiJobNode params = Parameters();
  auto& swarf = zxiMachParamAccessor(&geoLib).GetSwarfParams();
  const auto layers =
      params.GetIntInRangeResult(keys::kNumberOfStepovers, zxiValueRange::Positive());
  if (layers) swarf.SetNumberOfLayers(*layers);
  if (layers.IsRefused()) reporter_->OnWarning(layers.GetError().GetMessage());

  if (!HasMultipleStepovers()) return;
  if (const auto distance =
          params.TryGetDoubleInRange(keys::kMaximumStepover, zxiValueRange::NonNegative()))
    swarf.SetLayersDistance(*distance);
}

void zxiStrategySwarf::ConfigureStepdowns(zxGeoLib& geoLib) const {
  using enum CuttingMode;
  const zxiJobNode params = Parameters();
  auto& swarf = zxiMachParamAccessor(&geoLib).GetSwarfParams();
  if (const auto pattern =
          ToEngineCode(GetCuttingMode(keys::kCuttingMode, params),
                       {{FromTop, 1}, {FromBottom, 2}, {Morph, 0}, {AlignTop, 4}})) {
    swarf.SetMulticutSlicesPattern(*pattern);
  } else {
    reporter_->OnWarning("Missing or unknown cutting mode, using default.");
  }

  if (!HasMultipleStepdowns()) return;
  ConfigureSlices(geoLib);
  if (const auto byLevel = params.TryGetBool(keys::kLinkByZLevel))
    swarf.SetMachineBy(*byLevel ? EngineSwarfAreaOrder::ByLevel : EngineSwarfAreaOrder::ByRegion);
}

void zxiStrategySwarf::ConfigureSlices(zxGeoLib& geoLib) const {
  using enum StepdownDirection;
  const zxiJobNode params = Parameters();
  auto& swarf = zxiMachParamAccessor(&geoLib).GetSwarfParams();
  if (params.GetFlag(keys::kAutomaticStepdowns)) {
    swarf.SetSlicesCreationMode(EngineSlices::ByDistance);
    if (const auto distance =
            params.TryGetDoubleInRange(keys::kStepdown, zxiValueRange::Positive()))
      swarf.SetSlicesDistance(*distance);
  } else {
    swarf.SetSlicesCreationMode(EngineSlices::ByNumber);
    if (const auto count =
            params.TryGetIntInRange(keys::kNumberOfStepdowns, zxiValueRange::Positive()))
      swarf.SetNumberOfSlices(*count);
  }

  const StepdownDirection direction = GetStepdownDirection(keys::kStepdownDirection, params);
  if (const auto code = ToEngineCode(
          direction, {{AlongToolAxis, 0}, {AlongContactLine, 1}, {FollowSurfaceTopology, 2}})) {
    swarf.SetSlicesDirectionType(*code);
  } else {
    reporter_->OnWarning("Missing or unknown stepdown direction. Using default.");
  }
  if (direction != FollowSurfaceTopology) return;
  if (const auto bottomUp = params.TryGetBool(keys::kOrderBottomUp))
    swarf.SetCutFromBottomFlg(*bottomUp);
}

// A single pass can be neither a spiral nor cut both ways.
void zxiStrategySwarf::ConfigureMachiningDirection(zxGeoLib& geoLib) const {
  const zxiJobNode params = Parameters();
  zx5axParams& machining = geoLib.GetMachParam();
  const bool severalPasses = HasMultipleStepdowns() || HasMultipleStepovers();
  if (severalPasses && !params.GetFlag(keys::kLinkByZLevel) &&
      params.TryGetBoolOr(keys::kSpiral, false))
    return machining.SetCurMachType(EngineMachType::Spiral);

  switch (GetLinkDirection(keys::kLinkDirection, params)) {
    case LinkDirection::Climb:
    case LinkDirection::Conventional:
      break;
    case LinkDirection::BothWays:
      if (severalPasses) return machining.SetCurMachType(EngineMachType::BothWays);
      reporter_->OnWarning(
          "Both ways specified without multiple passes enabled. Using default direction.");
      break;
    default:
      reporter_->OnWarning(kUnknownDirection);
      if (severalPasses) return;
  }
  machining.SetCurMachType(EngineMachType::OneWay);
}

void zxiStrategySwarf::ConfigureAxialOffset(zxGeoLib& geoLib) const {
  const zxiJobNode params = Parameters();
  auto& swarf = zxiMachParamAccessor(&geoLib).GetSwarfParams();
  const bool gradual = params.GetFlag(keys::kGradualAxialOffset);
  swarf.SetShiftType(gradual ? EngineShift::Gradual : EngineShift::Constant);
  if (const auto offset = params.TryGetDouble(keys::kAxialOffset)) swarf.SetShiftEnd(*offset);
  if (!gradual) return;
  if (const auto offset = params.TryGetDouble(keys::kInitialAxialOffset))
    swarf.SetShiftStart(*offset);
}

void zxiStrategySwarf::ConfigureSequence(zxGeoLib& geoLib) const {
  using enum MachiningSequence;
  const MachiningSequence sequence = GetMachiningSequence(keys::kMachiningSequence, Parameters());
  if (const auto code = ToEngineCode(sequence, {{BySlice, 1}, {ByLayer, 0}})) {
    zxiMachParamAccessor(&geoLib).GetSwarfParams().SetSortingMode(*code);
  } else if (sequence == Unlisted) {
    reporter_->OnWarning("Unknown machining sequence. Using default.");
  }
}

void zxiStrategySwarf::ConfigureCorners(zxGeoLib& geoLib) const {
  using enum CornerMode;
  const zxiJobNode params = Parameters();
  auto& swarf = zxiMachParamAccessor(&geoLib).GetSwarfParams();

  swarf.SetInsideCornersHandling(EngineInsideCorners::Round);
  const auto radius =
      params.GetDoubleInRangeResult(keys::kMinimumCuttingRadius, zxiValueRange::NonNegative());
  if (radius) swarf.SetInsideCornersRoundCornerRadius(*radius);
  if (radius.IsRefused()) reporter_->OnWarning(radius.GetError().GetMessage());

  const CornerMode outside = GetCornerMode(keys::kCornerMode, params);
  if (const auto code = ToEngineCode(outside, {{Code0, 0}, {Code1, 1}, {Loop, 2}})) {
    swarf.SetOutsideCornersHandling(*code);
  } else {
    reporter_->OnWarning("Missing or unknown Outer Corner handling. Using default.");
  }
  if (outside != Loop) return;
  if (const auto loop = params.TryGetDoubleInRange(keys::kLoopRadius, zxiValueRange::NonNegative()))
    swarf.SetOutsideCornersLoopRadius(*loop);
}
