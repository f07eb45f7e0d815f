/*
 * Sets up roughing in the engine: feed rates, loads, depth steps, smoothing, ramps, links and the
 * stock. The roughing type steers much of it, as adaptive, offset and parallel roughing use
 * different parameters. Most results go to the triangle mesh parameters, while feeds and loads go
 * to the machining parameters and the fine steps to the area passed in. Ramps and links are
 * completed by zxiParSetBasic and zxiParSetLinking, which the caller supplies.
 */
#include "strategies/parsets/zxiParSetRoughing.h"

#include <cmath>

#include "input/zxiCurvePtr.h"
#include "job/zxiJob.h"
#include "report/zxaMessageReporter.h"
#include "stock/zxiStockBoundaries.h"
#include "strategies/parsets/zxiParSetBasic.h"
#include "strategies/zxiMachParamAccessor.h"
#include "strategies/zxiPercent.h"

namespace {

enum class EngineContourFilter : int32_t { Standard = 0 };

constexpr double kFullFeedPercent = 100.0;
constexpr double kFullStepoverPercent = 100.0;
constexpr double kSmoothLinkGapPercent = 100.0;
constexpr double kDefaultAdaptiveRadius = 1.0;

constexpr double kLargestOverlapThreshold = 2.0;
constexpr double kOverlapShareOfDiameter = 0.05;
constexpr double kFallbackOverlapThreshold = 1.0;

constexpr double kStockBelowLowHeight = 10.0;

}  // namespace

RoughingType zxiParSetRoughing::GetRoughingType() const {
  // The leading colons are needed: the member of the same name would otherwise hide the free
  // function that reads the job.
  return ::GetRoughingType(keys::kRoughingType, Parameters());
}

void zxiParSetRoughing::SetFeedRates(zxGeoLib& geoLib) const {
  const zxiJobNode params = Parameters();
  zx5axParams& machining = geoLib.GetMachParam();
  // Copies the feed rate as it stands now, so that rate has to be set before this method runs.
  machining.SetConventionalFeedRate(machining.GetFeedRate());

  // The presence of the minimum is what switches the adaptive feed on; its value is checked only
  // afterwards.
  const bool adaptiveFeed = params.HasMember(keys::kMinimumFeedrate);
  machining.SetAdaptiveFeedRateFlg(adaptiveFeed);
  if (!adaptiveFeed) return;

  const auto minimum = params.TryGetDoubleInRange(keys::kMinimumFeedrate,
                                                  zxiValueRange::Closed(0.0, kFullFeedPercent));
  if (!minimum) return;
  machining.SetMinFeedRateAsFeedRatePercentage(*minimum);

  if (!IsAdaptive()) return;
  // The maximum is bounded by the minimum just read: with a minimum of 40 it must lie in 40 to
  // 100.
  if (const auto maximum = params.TryGetDoubleInRange(
          keys::kMaximumFeedrate, zxiValueRange::Closed(*minimum, kFullFeedPercent)))
    machining.SetMaxFeedRateAsFeedRatePercentage(*maximum);
}

void zxiParSetRoughing::SetLoads(zxGeoLib& geoLib) const {
  const zxiJobNode params = Parameters();
  const auto optimal = params.TryGetDoubleInRange(keys::kOptimalLoad, zxiValueRange::Positive());
  const auto maximum = params.TryGetDoubleInRange(keys::kMaximumLoad, zxiValueRange::Positive());
  // The loads are used only as a pair; if either is missing or not positive, the stepover settings
  // stay as they are.
  if (!optimal || !maximum) return;

  zx5axParams& machining = geoLib.GetMachParam();
  machining.SetIsStepoverDependentFlg(false);
  machining.SetDesiredStepover(*optimal);
  machining.SetMaxStepoverDistance(*maximum);

  if (GetLinkDirection(keys::kLinkDirection, params) != LinkDirection::BothWays) return;
  // The load for the other way may not exceed the optimal one, and equals it when not usable. An
  // optimal load of 4 and 3 the other way give 100 percent for climb and 75 for conventional; the
  // fallback gives 100 for both.
  const double otherWay = params.TryGetDoubleInRangeOr(
      keys::kOptimalLoadOtherWay, zxiValueRange::OpenClosed(0.0, *optimal), *optimal);
  machining.SetClimbStepoverAsMaxStepoverPercentage(kFullStepoverPercent);
  machining.SetConventionalStepoverAsMaxStepoverPercentage(Percent(otherWay, *optimal));
  machining.SetMachDirForOneWay(EngineCutDirection::Climb);
}

void zxiParSetRoughing::SetAdaptiveCuttingRadius(zxGeoLib& geoLib) const {
  const zxiJobNode params = Parameters();
  // SetLoads clears this same flag, so when both run for a job that is not adaptive, the later
  // call decides.
  if (!IsAdaptive()) geoLib.GetMachParam().SetIsStepoverDependentFlg(true);

  auto& mesh = zxiMachParamAccessor(&geoLib).GetTriangleMeshParams();
  mesh.SetMinCurvatureRadiusForAdaptiveRough(params.GetDoubleInRangeOr(
      keys::kMinimumCuttingRadius, zxiValueRange::Positive(), kDefaultAdaptiveRadius));
  mesh.SetAdaptiveRoughingOverlapThreshold(params.TryGetDoubleInRangeOr(
      keys::kBreakThroughOverlapThreshold, zxiValueRange::Closed(0.0, kLargestOverlapThreshold),
      DefaultOverlapThreshold()));
}

double zxiParSetRoughing::DefaultOverlapThreshold() const {
  const auto diameter = Parameters().GetDoubleResult(keys::kCutterDiameter);
  if (!diameter) return kFallbackOverlapThreshold;
  const double threshold = *diameter * kOverlapShareOfDiameter;
  // A cutter of 20 gives 20 * 0.05 = 1, and one of 40 just reaches the limit of 2. One of 50 would
  // give 2.5, so the fallback of 1 is used, as it is when the diameter is unknown.
  return threshold <= kLargestOverlapThreshold ? threshold : kFallbackOverlapThreshold;
}

void zxiParSetRoughing::SetCornerPegs(double threshold, zxGeoLib& geoLib) const {
  const auto diameter = Parameters().GetDoubleResult(keys::kCutterDiameter);
  const auto cornerRadius = Parameters().GetDoubleResult(keys::kCornerRadius);
  // Compares the flat part of the tool's radius with the threshold: a diameter of 20 with a corner
  // radius of 2 leaves 8, so pegs are removed for a threshold of 5 but not for 8. If either size
  // is missing, removal is switched off.
  const bool remove = diameter && cornerRadius && *diameter / 2 - *cornerRadius > threshold;

  auto& mesh = zxiMachParamAccessor(&geoLib).GetTriangleMeshParams();
  mesh.SetRemoveCornerPegsFlg(remove);
  if (remove) mesh.SetCornerPegs(EngineCornerPegs::Standard);
}

void zxiParSetRoughing::SetShortContourFilter(zxGeoLib& geoLib) const {
  auto& mesh = zxiMachParamAccessor(&geoLib).GetTriangleMeshParams();
  mesh.SetFilteringType(EngineContourFilter::Standard);

  const auto threshold = Parameters().GetDoubleInRangeResult(keys::kShortContourThreshold,
                                                             zxiValueRange::NonNegative());
  // A refused value is reported and leaves the engine's threshold alone. A missing one is no error
  // and becomes 0. Accepted values are rounded to a whole percentage, such as 12.6 to 13.
  if (threshold.IsRefused()) {
    reporter_->OnWarning(threshold.GetError().GetMessage());
  } else {
    mesh.SetFilteringThresholdInPercOfToolDiameter(std::round(threshold.GetValueOr(0.0)));
  }
}

void zxiParSetRoughing::SetFineStepdown(double lowestStep, zxGeoLib&,
                                        zxMachiningAreaRoughingParams& area) const {
  const zxiJobNode params = Parameters();
  const auto coarse =
      params.TryGetDoubleInRange(keys::kMaximumStepdown, zxiValueRange::AtLeast(lowestStep));
  // The coarse step is the upper bound of the fine one, so without a valid coarse step the fine
  // one is not read.
  const auto fine = coarse ? params.TryGetDoubleInRange(keys::kFineStepdown,
                                                        zxiValueRange::Closed(lowestStep, *coarse))
                           : std::nullopt;

  // Equal steps leave nothing to insert. With a lowest step of 0.1 and a coarse one of 3, a fine
  // step of 1 switches intermediate slices on, and one of 3 switches them off.
  const bool useFineSteps = coarse && fine && *coarse > *fine;
  area.SetIntermediateSlicesFlg(useFineSteps);
  if (!useFineSteps) return;
  area.SetDepthStepModeOfIntermediateSlices(EngineDepthStepMode::Constant);
  area.SetDepthStepOfIntermediateSlices(*fine);
}

void zxiParSetRoughing::SetDepthStepDefaults(zxGeoLib&, zxMachiningAreaRoughingParams& area) const {
  area.SetDepthStepMode(EngineDepthStepMode::Constant);
  area.SetFirstDepthStepFlg(false);
  area.SetFinalDepthStepFlg(false);
}

void zxiParSetRoughing::SetCornerSmoothing(zxGeoLib& geoLib) const {
  auto& mesh = zxiMachParamAccessor(&geoLib).GetTriangleMeshParams();
  // Cleared before the stepover is read, so that the early return leaves both switched off.
  // SetCuttingRadii raises them again where the radii allow it.
  mesh.SetSmoothCornersFlg(false);
  mesh.SetSmoothFinalPassFlg(false);

  const auto stepover =
      Parameters().GetDoubleInRangeResult(keys::kStepover, zxiValueRange::Positive());
  if (!stepover) {
    reporter_->OnWarning("Could not set minimum cutting radii");
    return;
  }
  SetCuttingRadii(*stepover, mesh);
  SetLinkSmoothing(*stepover, mesh);
}

void zxiParSetRoughing::SetCuttingRadii(double stepover,
                                        zxTriangleMeshBasedTpCalcParams& mesh) const {
  const auto readRadius = [params = Parameters()](const char* key) {
    // Zero stands for a radius that is missing or not positive, which the tests below rely on.
    return params.GetDoubleInRangeOr(key, zxiValueRange::Positive(), 0.0);
  };

  const double radius = readRadius(keys::kMinimumCuttingRadius);
  const bool wantsSmoothCorners = GetRoughingType() == RoughingType::Offset && radius > 0.0;
  // The factor is a percentage of the stepover, and this test keeps it below 100: a radius of 2
  // with a stepover of 8 gives 25.
  const bool smoothCorners = wantsSmoothCorners && stepover > radius;
  if (smoothCorners) {
    mesh.SetSmoothCornersFlg(true);
    mesh.SetSmoothCornersFactor(Percent(radius, stepover));
  } else if (wantsSmoothCorners) {
    reporter_->OnWarning("Could not set minimum cutting radius, using default");
  }

  const double finalRadius = readRadius(keys::kMinimumFinalCuttingRadius);
  if (finalRadius <= 0.0) return;
  // The final radius must be smaller than the stepover and, once corners are smoothed, no larger
  // than their radius. With a stepover of 8 and corners at 2, a final radius of 1 gives 12.5
  // percent and one of 3 is turned down; without smoothed corners, 3 gives 37.5.
  if ((!smoothCorners || radius >= finalRadius) && stepover > finalRadius) {
    mesh.SetSmoothFinalPassFlg(true);
    mesh.SetSmoothFinalPassFactor(Percent(finalRadius, stepover));
  } else {
    reporter_->OnWarning("Could not set minimum final cutting radius, using default");
  }
}

void zxiParSetRoughing::SetLinkSmoothing(double stepover,
                                         zxTriangleMeshBasedTpCalcParams& mesh) const {
  mesh.SetSmoothLinksFlg(true);
  mesh.SetSmoothLinkGapSize(kSmoothLinkGapPercent);

  const zxiJobNode params = Parameters();
  // The radius may be at most half the stepover, so 4 for a stepover of 8. Beyond that, or when
  // absent, it is 0, which switches smooth connections off.
  const double radius =
      params.HasDoubleValue(keys::kSmoothConnectionRadius)
          ? params.TryGetDoubleInRangeOr(keys::kSmoothConnectionRadius,
                                         zxiValueRange::Closed(0.0, stepover / 2), 0.0)
          : 0.0;
  const bool smooth = GetRoughingType() == RoughingType::Parallel && radius != 0.0;
  mesh.SetParallelRoughingSmoothConnectionsFlg(smooth);
  if (smooth) mesh.SetParallelRoughingSmoothConnectionRadius(radius);
}

void zxiParSetRoughing::SetRoughingRamp(zxGeoLib& geoLib, const zxiParSetBasic& basic) const {
  const zxiMachParamAccessor engine(&geoLib);
  auto& mesh = engine.GetTriangleMeshParams();
  // Only an explicit Disabled forbids entering the stock; each other result of GetRampType permits
  // it.
  const bool mayEnterStock = GetRampType(keys::kRampType, Parameters()) != RampType::Disabled;
  mesh.SetCenterCuttingToolFlg(mayEnterStock);

  if (mayEnterStock && !IsAdaptive()) {
    using enum EngineRamp;
    // The order is the order of preference. The multi-axis variant begins with the helix and moves
    // the line from first to last place.
    mesh.SetRampFallBackSequence(multiAxisRampFallback_
                                     ? std::vector{Helix, Zigzag, Profile, Line}
                                     : std::vector{Line, Helix, Zigzag, Profile});
  }

  basic.SetRamp(geoLib);
  // Done after SetRamp so that the entry for small gaps ends up disabled in adaptive roughing,
  // whatever the ramp settings did to it.
  if (IsAdaptive()) engine.GetMoveEntry(engine.GetGapsAlongCutSmallMoves()).SetEnabledFlg(false);
}

void zxiParSetRoughing::SetRoughingLinks(zxGeoLib& geoLib, const zxiParSetLinking& linking,
                                         RetractionMode mode) const {
  const zxiMachParamAccessor engine(&geoLib);
  zxiParSetLinking::MoveHandlings transitions{&engine.GetLinkBetweenSlicesSmallMoves()};
  // Adaptive roughing crosses small gaps directly, whatever the job's policy. For the other types
  // these gaps join the transitions and follow the job's transition type.
  if (IsAdaptive()) {
    engine.GetGapsAlongCutSmallMoves().SetAction(EngineMoveAction::Direct);
  } else {
    transitions.push_back(&engine.GetGapsAlongCutSmallMoves());
  }
  linking.ApplyRetractionPolicy(
      geoLib, {&engine.GetGapsAlongCutLargeMoves(), &engine.GetLinkBetweenPassesSmallMoves()},
      transitions, mode);
}

void zxiParSetRoughing::SetStockFromBoundaries(zxGeoLib& geoLib, bool keepLowHeight) const {
  cadcam::zx3dBoundingBox unused;
  SetStockFromBoundaries(geoLib, keepLowHeight, unused);
}

void zxiParSetRoughing::SetStockFromBoundaries(zxGeoLib& geoLib, bool keepLowHeight,
                                               cadcam::zx3dBoundingBox& box) const {
  const auto high = Parameters().TryGetDouble(keys::kZHigh);
  // The heights are of use only as a pair, so the low one is not read without the high one, nor
  // the boundaries without both.
  const auto low = high ? Parameters().TryGetDouble(keys::kZLow) : std::nullopt;
  std::vector<zxiCurvePtr> boundaries;
  const bool hasBoundaries =
      high && low && Root().TryGetCurveArray2d(keys::kStockBoundaries, boundaries);
  const cadcam::zxCoordinateSystem workPlane = job_->GetWorkPlane();

  auto& stock = zxiMachParamAccessor(&geoLib).GetStockParams();
  // Without heights or boundaries the engine works out the stock itself, and the caller's box is
  // left untouched.
  if (!hasBoundaries) {
    stock.SetStockType(EngineStock::Automatic);
    stock.SetStockDirection(EngineAxis::Z);
    return;
  }

  // Unless the caller keeps the low height, the stock reaches 10 further down: a low height of -5
  // becomes -15.
  const double bottom = keepLowHeight ? *low : *low - kStockBelowLowHeight;
  zxiStockBoundaries builder(boundaries, *high, bottom, workPlane, reporter_);
  zxSurfArray surfaces;
  // Boundaries that were given but cannot be built into a stock end the run; there is no fallback
  // to the automatic stock here.
  if (!builder.BuildStockFromBoundaries(surfaces)) Fail("Failed to generate stock.");

  stock.SetStockType(EngineStock::Meshes);
  zxMeshArray meshes;
  job_->TessellateSurfaces(surfaces, meshes);
  // The box is the caller's and is passed on together with the meshes and the work plane; the
  // overload without a box supplies one that it discards.
  WidenBox(box, meshes, workPlane);
  geoLib.SetStockDefinition(meshes);
}
