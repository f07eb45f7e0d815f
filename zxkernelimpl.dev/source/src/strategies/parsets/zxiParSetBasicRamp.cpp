/*
 * Translates the job's ramp type and sizes into the engine's entry settings. SetRamp switches ramp
 * entry on or off for the first entry and the linking moves together, and for a real ramp
 * SetRampDetails then fills in the angles and sizes. A value that can't be read is not written,
 * and a warning follows for the ramp types listed beside it. Both sizes depend on the cutter
 * diameter, since the engine takes them as percentages of it.
 */
#include "report/zxaMessageReporter.h"
#include "strategies/parsets/zxiParSetBasic.h"
#include "strategies/zxiEngineCodes.h"
#include "strategies/zxiMachParamAccessor.h"
#include "strategies/zxiPercent.h"

namespace {

enum class EngineRampMode : int32_t { ByAngle = 0 };

// Nothing for the types that enter without a ramp.
std::optional<EngineRamp> ToEngineRamp(RampType type) {
  switch (type) {
    case RampType::Zigzag:
      return EngineRamp::Zigzag;
    case RampType::Profile:
      return EngineRamp::Profile;
    case RampType::Helix:
      return EngineRamp::Helix;
    case RampType::Automatic:
      return EngineRamp::Automatic;
    case RampType::Line:
      return EngineRamp::Line;
    default:
      return std::nullopt;
  }
}

}  // namespace

void zxiParSetBasic::SetRamp(zxGeoLib& geoLib) const {
  const RampType type = GetRampType(keys::kRampType, Parameters());
  // An unknown type differs from a known type without a ramp: it returns before the engine is
  // touched, whereas the latter goes on to switch the entries off.
  if (type == RampType::Missing || type == RampType::Unlisted) {
    reporter_->OnWarning("Unknown or no rampType specified. Using default settings.");
    return;
  }

  const auto ramp = ToEngineRamp(type);
  const zxiMachParamAccessor engine(&geoLib);
  // The first entry and the small and large moves across gaps, passes and slices get the same
  // flag, so no move keeps a ramp setting from before.
  engine.GetFirstEntry().SetEnabledFlg(ramp.has_value());
  for (zxMoveHandling* move :
       {&engine.GetGapsAlongCutSmallMoves(), &engine.GetGapsAlongCutLargeMoves(),
        &engine.GetLinkBetweenPassesSmallMoves(), &engine.GetLinkBetweenPassesLargeMoves(),
        &engine.GetLinkBetweenSlicesSmallMoves(), &engine.GetLinkBetweenSlicesLargeMoves()})
    engine.GetMoveEntry(*move).SetEnabledFlg(ramp.has_value());

  // This must follow the flags above, because a type without a ramp still has to disable them.
  if (!ramp) return;
  engine.GetTriangleMeshParams().SetRampType(*ramp);
  SetRampDetails(geoLib, type);
}

void zxiParSetBasic::SetRampDetails(zxGeoLib& geoLib, RampType type) const {
  const zxiRampSettings ramp = ReadRampSettings();
  auto& mesh = zxiMachParamAccessor(&geoLib).GetTriangleMeshParams();

  if (ramp.rampAngle) {
    mesh.SetRampMode(EngineRampMode::ByAngle);
    mesh.SetRampAngle(*ramp.rampAngle);
  } else if (type != RampType::Automatic) {
    reporter_->OnWarning("No Ramping Angle. Using default.");
  }

  // Other ramp types drop a given taper angle silently, and a helix without one gets no warning.
  if ((type == RampType::Helix || type == RampType::Automatic) && ramp.taperAngle)
    mesh.SetConeAngle(*ramp.taperAngle);

  // A length is set for whichever type is in use; the type matters just for the warning when it is
  // missing.
  if (ramp.lengthPercent) {
    mesh.SetRampLengthPercent(*ramp.lengthPercent);
  } else if (type == RampType::Zigzag || type == RampType::Helix) {
    reporter_->OnWarning("No Ramp Length/Diameter. Using default.");
  }

  if (ramp.minimumDiameterPercent) {
    mesh.SetUseMinRampDiameterFlg(true);
    mesh.SetMinRampDiameterPercent(*ramp.minimumDiameterPercent);
  } else if (type != RampType::Automatic && type != RampType::Line) {
    reporter_->OnWarning("No Minimum Ramp Diameter. Using default.");
  }
}

zxiRampSettings zxiParSetBasic::ReadRampSettings() const {
  zxiRampSettings ramp;
  ramp.rampAngle = Parameters().GetDoubleResult(keys::kMaximumRampAngle);
  ramp.taperAngle = Parameters().GetDoubleResult(keys::kRampTaperAngle);
  // Without a usable cutter diameter there is nothing to take a percentage of, so neither size is
  // read.
  if (const auto cutter = GetCutterDiameter()) {
    ramp.lengthPercent = ReadRampSize(keys::kHelicalRampDiameter, keys::kMaximumRampLength, *cutter,
                                      "Both helical ramp diameter and maximum ramp length "
                                      "provided. Using helical ramp diameter.");
    ramp.minimumDiameterPercent =
        ReadRampSize(keys::kMinimumRampDiameter, keys::kMinimumRampLength, *cutter,
                     "Both minimum helical ramp diameter and minimum ramp length provided. Using "
                     "minimum helical ramp diameter.");
  }
  return ramp;
}

// The engine has one size for the diameter of a helix and for the length of any other ramp.
zxiExpected<double> zxiParSetBasic::ReadRampSize(const char* diameterKey, const char* lengthKey,
                                                 double cutterDiameter,
                                                 const pvString& bothGiven) const {
  const auto diameter = Parameters().GetDoubleResult(diameterKey);
  const auto length = Parameters().GetDoubleResult(lengthKey);
  // The diameter wins when both are given. A diameter of 6 and a length of 9 with a cutter of 12
  // give a warning and 50 percent, while the length alone would give 75.
  if (diameter && length) reporter_->OnWarning(bothGiven);
  const zxiExpected<double>& size = diameter ? diameter : length;
  return size ? Percent(*size, cutterDiameter) : size;
}
