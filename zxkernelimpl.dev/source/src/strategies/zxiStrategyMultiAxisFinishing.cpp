/*
 * Configures the engine for finishing walls, floors or rest material, and after the calculation
 * can write the toolpath's own rest boundary for a later job. Configure runs the steps in a fixed
 * order: method, surfaces, pattern, boundary, shared parameter sets, tilting, links and leads.
 * They pass nothing to each other directly; each reads the job and writes to geoLib, and the
 * finishing type decides which of the pattern and rest steps take effect. PostCalculate uses the
 * same geoLib once a toolpath exists. Choices that the engine cannot combine end the run, while
 * lesser gaps give warnings.
 */
#include "strategies/zxiStrategyMultiAxisFinishing.h"

#include <zxgeolib/zxMultiAxisContainmentTools.h>

#include "import/zxiRestCurvesWriter.h"
#include "job/zxiJob.h"
#include "job/zxiModel.h"
#include "report/zxaMessageReporter.h"
#include "strategies/parsets/zxiParSetBasic.h"
#include "strategies/parsets/zxiParSetClearances.h"
#include "strategies/parsets/zxiParSetLinking.h"
#include "strategies/parsets/zxiParSetMultiAxis.h"
#include "strategies/zxiMachParamAccessor.h"
#include "strategies/zxiMessages.h"
#include "strategies/zxiPercent.h"
#include "utility/Exception.h"
#include "utility/System.h"
#include "zxaPlatform.h"

namespace {

// Guided needs a guide type from EngineFloorGuide as well; Automatic is set without one.
enum class EngineFloorPattern : int32_t { Automatic = 0, Guided = 1 };
enum class EngineFloorGuide : int32_t { LongestLength = 0, Selection = 1 };

// The engine may shrink a lead to this share of its radius.
constexpr double kSmallestLeadShare = 0.5;

// Serves both guide curve settings of rest finishing. A missing or unknown value gives an empty
// result, and the caller warns, since only it knows which setting was meant.
std::optional<EngineCode> ReadGuideCurveAreaMode(const char* key, const zxiJobNode& params) {
  using enum GuideCurveAreaMode;
  return ToEngineCode(GetGuideCurveAreaMode(key, params),
                      {{MedialAxis, 0}, {DoNotMachine, 3}, {FloorBoundary, 1}});
}

// The toolpath is good without its rest boundary, so a failure here does not end the run.
std::optional<zxCurvArray> ComputeRestBoundary(zxGeoLib& geoLib,
                                               const zxaMessageReporter& reporter) {
  // Only misc::zxException is turned into a warning; other exceptions pass through. The empty
  // optional means that the calculation failed, which the caller keeps apart from a boundary that
  // was calculated but has no curves.
  try {
    return zxMultiAxisContainmentTools::ComputeBoundary(geoLib);
  } catch (const misc::zxException& exception) {
    reporter.ReportException(exception);
    reporter.OnWarning(
        "Rest containment could not be calculated. It will not be possible to use this toolpath as "
        "an input to rest finishing.");
    return std::nullopt;
  }
}

// In the words used for a state file that cannot be written, and with the system's reason.
pvString CannotWrite(const pvPath& path, const Vexal::IOException& failure,
                     const zxaPlatform& platform) {
  const pvString text = "Cannot write " + path.str() + ".";
  // The system's reason is optional: with code 0, or with a code that has no valid text, the
  // message names just the path.
  if (failure.getCode() == 0) return text;
  const Vexal::Validified<std::wstring> reason = Vexal::System::getMessageText(failure.getCode());
  if (!reason.isValid()) return text;
  std::wstring words = reason.getValue();
  // System texts can end in a line break, which would split the message. For a text of only blanks
  // find_last_not_of returns npos, and adding 1 wraps it to 0, so everything is erased and the
  // check below drops the reason.
  words.erase(words.find_last_not_of(L" \r\n") + 1);  // all of it when it is only blanks
  return words.empty() ? text : text + " " + platform.FromWide(words);
}

}  // namespace

zxiStrategyMultiAxisFinishing::zxiStrategyMultiAxisFinishing(zxiJob* job, zxaPlatform* platform,
                                                             zxaMessageReporter* reporter)
    : zxiStrategyBase(job, platform, reporter, "Multi-axis Finishing") {}

// ConfigureMethod comes first because it rejects a missing or unknown finishing type, so the later
// steps can count on Wall, Floor or Rest. The check for machining sets then stops a job without
// surfaces before any geometry is read.
void zxiStrategyMultiAxisFinishing::Configure(zxGeoLib& geoLib) {
  ConfigureMethod(geoLib);
  if (job_->GetMainModel()->CountMachiningSets() == 0)
    Fail("No machine surface sets were specified.");
  ConfigurePartSurfaces(geoLib);
  ConfigureFloorSurfaces(geoLib);
  ConfigureWallSurfaces(geoLib);
  ConfigureCeilingSurfaces(geoLib);
  ConfigureRestContainmentInput(geoLib);
  ConfigurePattern(geoLib);
  ConfigureAvoidSet(geoLib);
  ConfigureBoundary(geoLib);
  ConfigureRestFinishing(geoLib);
  ApplyParameterSets(geoLib);
  ConfigureTilting(geoLib);
  ConfigureTiltLimits(geoLib);
  ConfigureLinks(geoLib);
  ConfigureLeads(geoLib);
}

// The file path is added to parameters only after the curves have been written, so a listed path
// stands for a completed write. A calculation that is turned off, failed or came out empty returns
// earlier and leaves parameters unchanged.
void zxiStrategyMultiAxisFinishing::PostCalculate(
    zxGeoLib& geoLib, std::vector<zxiToolpathParameter>& parameters) const {
  if (!Parameters().GetFlag(keys::kCalculateRestBoundary)) {
    reporter_->OnDebug(
        "Rest boundary calculation is turned off for this toolpath. This toolpath cannot be used "
        "as an input to rest finishing.");
    return;
  }
  const auto boundary = ComputeRestBoundary(geoLib, *reporter_);
  // No message is needed here, as ComputeRestBoundary has already reported the failure.
  if (!boundary) return;
  if (boundary->IsEmpty()) {
    reporter_->OnDebug("Rest containment boundary is empty. No rest containment curves written.");
    return;
  }

  const pvPath path = job_->GetSiblingFilePath(pvPathText("rest_containment.xbsrf"));
  // Unlike a failed calculation, a failed write ends the run: the job asked for this file.
  try {
    zxiRestCurvesWriter(platform_).WriteRestContainmentCurves(path, *boundary);
  } catch (const Vexal::IOException& failure) {
    Fail(CannotWrite(path, failure, *platform_));
  }
  reporter_->OnDebug("Wrote rest containment curves to " + path.str());
  parameters.push_back({"restContainmentFilePath", path});
}

zxiErrorTranslation zxiStrategyMultiAxisFinishing::MapGeoLibErrorToMessage(int32_t code) const {
  // One engine code gets a message specific to floor and wall surfaces; other codes go to the base
  // class.
  if (code == 34075) return zxiErrorTranslation(MsgFloorWallSurfacesFailed());
  return zxiStrategyBase::MapGeoLibErrorToMessage(code);
}

MultiAxisFinishingType zxiStrategyMultiAxisFinishing::FinishingType() const {
  return GetMultiAxisFinishingType(keys::kMultiAxisFinishingType, Parameters());
}

// Anything but Wall gets the floor block, so a Rest job must not come here; ConfigurePattern
// ensures that for the pattern steps. The reference points into the engine's own parameters, so
// changes take effect without being written back.
zxWaflFinishingParams& zxiStrategyMultiAxisFinishing::WallOrFloorParams(zxGeoLib& geoLib) const {
  zxWaflParams& finishing = zxiMachParamAccessor(&geoLib).GetWaflParams();
  return FinishingType() == MultiAxisFinishingType::Wall ? finishing.GetWallFinishingParams()
                                                         : finishing.GetFloorFinishingParams();
}

void zxiStrategyMultiAxisFinishing::ConfigureMethod(zxGeoLib& geoLib) const {
  using enum MultiAxisFinishingType;
  const zxiMachParamAccessor engine(&geoLib);
  engine.GetCalcMethodsParams().SetMethod(EngineMethod::MultiAxis);
  // The codes don't follow a simple order: Floor is 2, Wall 3 and Rest 4. A type outside the table
  // stops the run before any of these engine settings depend on it.
  const auto type = ToEngineCode(FinishingType(), {{Wall, 3}, {Floor, 2}, {Rest, 4}});
  if (!type) Fail("Must specify finishing type");
  engine.GetMultiaxisRoughingParams().SetMachiningType(*type);
  engine.GetWaflParams().SetUseNewWaflParamsFlg(true);
}

void zxiStrategyMultiAxisFinishing::ConfigurePattern(zxGeoLib& geoLib) const {
  // A Rest job matches neither line and gets its settings from ConfigureRestFinishing instead.
  if (FinishingType() == MultiAxisFinishingType::Floor) ConfigureFloorPattern(geoLib);
  if (FinishingType() == MultiAxisFinishingType::Wall) ConfigureWallPattern(geoLib);
}

void zxiStrategyMultiAxisFinishing::ConfigureFloorPattern(zxGeoLib& geoLib) const {
  zxWaflFinishingParams& floor = WallOrFloorParams(geoLib);
  switch (GetOffsetPasses(keys::kOffsetPasses, Parameters())) {
    case OffsetPasses::Automatic:
      floor.SetPattern(EngineFloorPattern::Automatic);
      break;
    case OffsetPasses::LongestLength:
      floor.SetPattern(EngineFloorPattern::Guided);
      floor.SetGuideCurveType(EngineFloorGuide::LongestLength);
      break;
    // Uses the same pattern as LongestLength, but the guide comes from the job, so its curves have
    // to be loaded too.
    case OffsetPasses::Selection:
      floor.SetPattern(EngineFloorPattern::Guided);
      floor.SetGuideCurveType(EngineFloorGuide::Selection);
      ConfigureGuideCurves(geoLib);
      break;
    default:
      Fail("Incompatible pattern type for floor finishing");
  }
}

void zxiStrategyMultiAxisFinishing::ConfigureWallPattern(zxGeoLib& geoLib) const {
  using enum MultiAxisGuideCurvesType;
  const auto mode = GetFinishingCuttingMode(keys::kCuttingMode, Parameters());
  const auto pattern =
      ToEngineCode(mode, {{FinishingCuttingMode::Scallop, 1}, {FinishingCuttingMode::Morph, 0}});
  if (!pattern) Fail("Incompatible pattern type for wall finishing.");

  const auto guide = GetMultiAxisGuideCurvesType(keys::kMultiAxisGuideCurvesType, Parameters());
  // The permitted guides depend on the pattern. Scallop accepts Floor, Ceiling or Selection, and
  // Morph accepts Automatic or Selection, so Scallop with Automatic yields no code and fails
  // below. The pattern check above has already ruled out other modes, which is why the second
  // table can stand for Morph alone.
  const auto guideCode = mode == FinishingCuttingMode::Scallop
                             ? ToEngineCode(guide, {{Floor, 1}, {Ceiling, 2}, {Selection, 3}})
                             : ToEngineCode(guide, {{Automatic, 0}, {Selection, 3}});
  if (!guideCode) Fail("Guide curve type is not compatible with pattern type.");

  zxWaflFinishingParams& wall = WallOrFloorParams(geoLib);
  wall.SetPattern(*pattern);
  wall.SetGuideCurveType(*guideCode);
  if (guide == Selection) ConfigureGuideCurves(geoLib);
}

void zxiStrategyMultiAxisFinishing::ConfigureRestFinishing(zxGeoLib& geoLib) const {
  using enum RestMode;
  // Configure calls this step for every finishing type, so wall and floor jobs have to leave here.
  if (FinishingType() != MultiAxisFinishingType::Rest) return;
  const zxiJobNode params = Parameters();
  auto& rest = zxiMachParamAccessor(&geoLib).GetWaflParams().GetRestFinishingParams();

  const RestMode mode = GetRestMode(keys::kRestMode, params);
  if (const auto fill = ToEngineCode(mode, {{Inside, 0}, {Along, 1}, {InsideAndAlong, 2}})) {
    rest.SetContainmentFillMode(*fill);
  } else {
    reporter_->OnWarning("Bad rest mode");
  }

  // The two conditions overlap on purpose: Inside reads only the guide curves, Along only the
  // number of cuts, and InsideAndAlong reads both. An unrecognised mode equals neither, so it also
  // reads both after its warning.
  if (mode != Inside) {
    if (const auto cuts = params.TryGetInt(keys::kNumberOfCutsAlongContainment))
      rest.SetNumberOfCutsAlongContainment(*cuts);
  }
  if (mode != Along) {
    if (const auto guide = ReadGuideCurveAreaMode(keys::kGuideCurveCloseToFloor, params)) {
      rest.SetGuideCurveTypeCloseToFloor(*guide);
    } else {
      reporter_->OnWarning("No or unknown guideCurveCloseToFloor");
    }
    if (const auto guide = ReadGuideCurveAreaMode(keys::kGuideCurveOtherAreas, params)) {
      rest.SetGuideCurveTypeOtherAreas(*guide);
    } else {
      reporter_->OnWarning("No or unknown guideCurveOtherAreas");
    }
  }
  // Outside both conditions, because the tilt angle applies to each rest mode.
  if (const auto tilt = params.TryGetDouble(keys::kTiltAngleRelativeToFloorNormal))
    rest.SetTiltAngleDegRelativeToFloorNormal(*tilt);
}

void zxiStrategyMultiAxisFinishing::ApplyParameterSets(zxGeoLib& geoLib) const {
  const zxiParSetBasic basic(this);
  basic.SetCutTolerance(geoLib);
  basic.SetLinkDirectionAndSpiral(geoLib);
  basic.SetStockFromRestSurfaces(geoLib);
  basic.SetStepover(geoLib);
  basic.SetRapidRetract(geoLib);
  basic.SetMaxAngleChange(geoLib);
  basic.SetToolClearances(geoLib);

  zxiParSetMultiAxis multiAxis(this);
  // The override has to precede SetOutputType, which works on the same object. That object also
  // goes to SetClearanceArea, so the clearance is set up with the five-axis override in place.
  multiAxis.SetMachiningTypeOverride(MultiAxisMachiningType::FiveAxis);
  multiAxis.SetOutputType(geoLib);
  zxiParSetClearances(this).SetClearanceArea(multiAxis, geoLib);
}

void zxiStrategyMultiAxisFinishing::ConfigureLinks(zxGeoLib& geoLib) const {
  const zxiMachParamAccessor engine(&geoLib);
  const zxiParSetLinking linking(this);
  linking.SetLinkDistances(geoLib);
  linking.DisableLinkSmoothing(geoLib);
  // The same policy covers large moves in gaps along a cut and between slices, passed as pointers
  // to the engine's own blocks.
  linking.ApplyRetractionPolicy(
      geoLib, {&engine.GetGapsAlongCutLargeMoves(), &engine.GetLinkBetweenSlicesLargeMoves()}, {},
      RetractionMode::Standard);
}

void zxiStrategyMultiAxisFinishing::ConfigureLeads(zxGeoLib& geoLib) const {
  // Holds its own params, so a key is all a call needs. Both distances share the non-negative
  // range.
  const auto read = [params = Parameters()](const char* key) {
    return params.TryGetDoubleInRange(key, zxiValueRange::NonNegative());
  };
  zxWaflParams& finishing = zxiMachParamAccessor(&geoLib).GetWaflParams();
  if (const auto radius = read(keys::kLeadInRadius)) {
    finishing.SetLeadRadius(*radius);
    // The minimum follows the radius: 4 allows the engine to go down to 2, and a radius of 0 gives
    // a minimum of 0.
    finishing.SetMinimumLeadRadius(*radius * kSmallestLeadShare);
  }

  const auto diameter = zxiParSetBasic(this).GetCutterDiameter();
  // The stay-down distance is stored relative to the cutter, so it can't be converted without a
  // diameter. A distance of 2 with a cutter of 10 is a fifth of the diameter. The lead radius set
  // above stays in force either way.
  if (!diameter) return;
  if (const auto stayDown = read(keys::kStayDownDistance))
    finishing.SetLinkGapSizePercent(Percent(*stayDown, *diameter));
}
