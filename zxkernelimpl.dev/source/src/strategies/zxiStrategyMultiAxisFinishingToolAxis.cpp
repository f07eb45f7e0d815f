#include "report/zxaMessageReporter.h"
#include "strategies/parsets/zxiParSetMultiAxis.h"
#include "strategies/zxiMachParamAccessor.h"
#include "strategies/zxiStrategyMultiAxisFinishing.h"

namespace {

enum class EngineTilting : int32_t { Automatic = 0, UserDefined = 1 };

constexpr double kWholeProfilePercent = 100.0;
constexpr double kLargestLead = 90.0;
// The engine receives the set-up's axis at this length.
constexpr double kReferenceAxisLength = 1.1;

}  // namespace

void zxiStrategyMultiAxisFinishing::ConfigureTilting(zxGeoLib& geoLib) const {
  zxWaflParams& finishing = zxiMachParamAccessor(&geoLib).GetWaflParams();
  const TiltStrategy strategy = GetTiltStrategy(keys::kTiltStrategy, Parameters());
  if (strategy == TiltStrategy::UserDefined) {
    finishing.SetTiltingStrategy(EngineTilting::UserDefined);
    ConfigureContactHeights(geoLib);
    ConfigureLeadAngles(geoLib);
    return;
  }
  if (strategy != TiltStrategy::Automatic)
    reporter_->OnWarning("Invalid tilting strategy. Defaulting to automatic.");
  finishing.SetTiltingStrategy(EngineTilting::Automatic);
}

// The heights go to the engine together or not at all; rest finishing has no preferred one.
void zxiStrategyMultiAxisFinishing::ConfigureContactHeights(zxGeoLib& geoLib) const {
  const auto read = [params = Parameters()](const char* key, double lowest, double highest) {
    return params.TryGetDoubleInRange(key, zxiValueRange::Closed(lowest, highest));
  };
  const auto minimum = read(keys::kMinimumContactPointHeight, 0.0, kWholeProfilePercent);
  if (!minimum) return;
  const auto maximum = read(keys::kMaximumContactPointHeight, *minimum, kWholeProfilePercent);
  if (!maximum) return;

  const auto setLimits = [&](auto& block) {
    block.SetMinimumContactHeightOnToolProfile(*minimum / kWholeProfilePercent);
    block.SetMaximumContactHeightOnToolProfile(*maximum / kWholeProfilePercent);
  };
  if (FinishingType() == MultiAxisFinishingType::Rest) {
    setLimits(zxiMachParamAccessor(&geoLib).GetWaflParams().GetRestFinishingParams());
  } else if (const auto preferred = read(keys::kPreferredContactPointHeight, *minimum, *maximum)) {
    WallOrFloorParams(geoLib).SetContactHeightOnToolProfile(*preferred / kWholeProfilePercent);
    setLimits(WallOrFloorParams(geoLib));
  }
}

void zxiStrategyMultiAxisFinishing::ConfigureLeadAngles(zxGeoLib& geoLib) const {
  if (FinishingType() == MultiAxisFinishingType::Rest) return;
  const auto read = [params = Parameters()](const char* key, double above, double below) {
    return params.TryGetDoubleInRange(key, zxiValueRange::Open(above, below));
  };
  const auto minimum = read(keys::kMinimumLeadAngle, -kLargestLead, kLargestLead);
  if (!minimum) return;
  const auto maximum = read(keys::kMaximumLeadAngle, *minimum, kLargestLead);
  if (!maximum) return;
  const auto preferred = read(keys::kPreferredLeadAngle, *minimum, *maximum);
  if (!preferred) return;

  zxWaflFinishingParams& finishing = WallOrFloorParams(geoLib);
  finishing.SetLeadAngleDeg(*preferred);
  finishing.SetMinimumLeadAngleDeg(*minimum);
  finishing.SetMaximumLeadAngleDeg(*maximum);
}

void zxiStrategyMultiAxisFinishing::ConfigureTiltLimits(zxGeoLib& geoLib) const {
  const bool limited = Parameters().GetFlag(keys::kToolAxisLimits);
  zxiMachParamAccessor(&geoLib).GetToolAxisControlParams().SetWOrtAngleLimitFlg(limited);
  if (!limited) return;
  ConfigureToolAxisReference(geoLib);
  zxiParSetMultiAxis(this).SetTiltLimits(geoLib);
}

void zxiStrategyMultiAxisFinishing::ConfigureToolAxisReference(zxGeoLib& geoLib) const {
  cadcam::zxPoint3d direction{0, 0, 1};
  if (const auto setup = zxiParSetMultiAxis(this).GetSetupReferenceAxis())
    direction = setup->GetDirection() * kReferenceAxisLength;
  zxiMachParamAccessor(&geoLib).GetToolAxisControlParams().SetToolConeAxisUserDefDirDef(
      MakeAxis({0, 0, 0}, direction));
}
