// Keeps the tool clear of every thickness set, each at its own clearance.

#include "job/zxiJob.h"
#include "job/zxiModel.h"
#include "report/zxaMessageReporter.h"
#include "strategies/parsets/zxiParSetBasic.h"
#include "strategies/parsets/zxiParSetMultiAxis.h"
#include "strategies/zxiEngineCodes.h"
#include "strategies/zxiMachParamAccessor.h"
#include "strategies/zxiStrategyGeodesic.h"

namespace {

enum class EngineRemedy : int32_t { Tilt = 2, LeaveOutPoints = 3, ShaftAndHolderCode4 = 6 };
enum class EngineLeftOutPoints : int32_t { Standard = 0 };
enum class EngineTiltingMethod : int32_t { Automatic = 9 };
enum class EngineTiltingType : int32_t { Standard = 1 };
enum class EngineTiltingPreference : int32_t { Standard = 0 };

// Applied to both sides, which gives a range from -90 to 90.
constexpr double kLargestSwing = 90.0;

// Describes how one thickness set is checked. Tool tip and tip radius are always included, while
// shaft, arbor and holder follow the flag.
zxCollCtrlOpCustomStockParams MakeCustomStock(double clearance, bool checkShaftAndHolder) {
  zxCollCtrlOpCustomStockParams stock(measures::zxUnitsFactory::Units::Metric);
  stock.SetStatusFlg(true);
  stock.SetStockToLeave(clearance);

  stock.SetCheckToolTip(true);
  stock.SetCheckTipRadius(true);
  stock.SetCheckToolShaft(checkShaftAndHolder);
  stock.SetCheckArbor(checkShaftAndHolder);
  stock.SetCheckHolder(checkShaftAndHolder);

  // Link moves have their own switches for the tool parts. They repeat the choice made above, so a
  // change to one group must be made in the other to keep cuts and links alike.
  stock.SetCustomToolPartsForLinksFlag(true);
  stock.SetCheckToolTipForLinks(true);
  stock.SetCheckTipRadiusForLinks(true);
  stock.SetCheckToolShaftForLinks(checkShaftAndHolder);
  stock.SetCheckArborForLinks(checkShaftAndHolder);
  stock.SetCheckHolderForLinks(checkShaftAndHolder);
  return stock;
}

// Code4 has a remedy of its own, and every other mode leaves out the points in collision. The type
// of left out points is written in both cases.
void ConfigureRemedyWithoutTilt(ShaftAndHolderMode mode, zxCollCtrlOpParams& check) {
  check.SetStrategy(mode == ShaftAndHolderMode::Code4 ? EngineRemedy::ShaftAndHolderCode4
                                                      : EngineRemedy::LeaveOutPoints);
  check.SetCollLeaveOutPntsType(EngineLeftOutPoints::Standard);
}

}  // namespace

// Uses a single engine check for all thickness sets, with one custom stock and one mesh group for
// each set that has a clearance. The tilt flag decides whether collisions are solved by tilting or
// by one of the other remedies.
void zxiStrategyGeodesic::ConfigureCollisionAvoidance(zxGeoLib& geoLib) const {
  const zxiModel& model = *job_->GetMainModel();
  if (!model.HasThicknessGroups()) Fail("No thickness sets were found");

  zxCollCtrlParams& collisions = zxiMachParamAccessor(&geoLib).GetCollCtrlParams();
  // All checks are switched off first, so none stays active from earlier settings. If there are
  // neither avoid nor machining sets, the method returns in this state.
  for (zxCollCtrlOpParams& check : collisions.GetOperations()) check.SetEnabledFlg(false);
  if (model.CountAvoidSets() == 0 && model.CountMachiningSets() == 0) return;

  const zxiJobNode params = Parameters();
  const zxiParSetBasic basic(this);
  const bool checkShaftAndHolder = params.TryGetBoolOr(keys::kUseShaftAndHolder, false);
  if (checkShaftAndHolder) basic.SetToolClearances(geoLib);
  const auto tolerance = basic.GetCutTolerance();
  // The value is dereferenced below, so a missing tolerance has to stop the setup here.
  if (!tolerance) Fail("Machining tolerance must be greater than 0.");

  // The engine must provide at least one operation, because the first is taken without a test.
  zxCollCtrlOpParams& first = collisions.GetOperations()[0];
  first.SetUseCustomStockFlag(true);
  first.SetCustomStockTolerance(*tolerance);
  first.SetEnabledFlg(true);
  if (params.GetFlag(keys::kTiltTool)) {
    ConfigureAutomaticTilting(first);
  } else {
    ConfigureRemedyWithoutTilt(GetShaftAndHolderMode(keys::kShaftAndHolderMode, params), first);
  }

  std::vector<zxCollCtrlOpCustomStockParams> stocks;
  std::vector<zxMeshArray> meshes;
  // Machining sets come before avoid sets. Two machining sets and one avoid set, all with
  // clearances, give three entries in each vector, with the avoid set at index 2.
  for (uint32_t i = 0; i < model.CountMachiningSets(); ++i)
    AddCheckSetCustomStock(/*avoidSet=*/false, i, checkShaftAndHolder, stocks, meshes);
  for (uint32_t i = 0; i < model.CountAvoidSets(); ++i)
    AddCheckSetCustomStock(/*avoidSet=*/true, i, checkShaftAndHolder, stocks, meshes);
  first.SetCustomStockParams(stocks);
  geoLib.SetCollCtrlOpCustomStockMeshGroup1(meshes);

  collisions.SetCheckLinkMovesFlg(true);
  collisions.SetTrimContourForSafeRetractFlg(true);
  collisions.SetReportRemainingCollisionsFlg(true);
  // This covers every operation, including those that stay disabled.
  for (zxCollCtrlOpParams& check : collisions.GetOperations())
    check.SetExtendToolToInfinityFlg(false);
}

void zxiStrategyGeodesic::ConfigureAutomaticTilting(zxCollCtrlOpParams& check) const {
  const bool fourAxes =
      zxiParSetMultiAxis(this).GetMachiningType() == MultiAxisMachiningType::FourAxis;
  check.SetAutomaticTiltingType(EngineTiltingType::Standard);
  check.SetAbsoluteSideTiltLimitsFlg(false);
  check.SetAutomaticTiltingMinTiltAngle(-kLargestSwing);
  check.SetAutomaticTiltingMaxTiltAngle(kLargestSwing);
  // For four axes the rotary range shrinks to 0 to 0, so only the tilt can move the tool away.
  // Other types may also rotate from -90 to 90.
  check.SetAutomaticTiltingMinRotaryAngle(fourAxes ? 0.0 : -kLargestSwing);
  check.SetAutomaticTiltingMaxRotaryAngle(fourAxes ? 0.0 : kLargestSwing);
  check.SetAutomaticTiltingPreference(EngineTiltingPreference::Standard);
  check.SetMinimizeTiltingFlg(false);
  check.SetTiltRateFlg(false);
  check.SetStrategy(EngineRemedy::Tilt);
  check.SetTiltingMethod(EngineTiltingMethod::Automatic);
  ConfigureTiltingAxis(check);
}

void zxiStrategyGeodesic::ConfigureTiltingAxis(zxCollCtrlOpParams& check) const {
  const zxiParSetMultiAxis multiAxis(this);
  // The caller has already chosen tilting as the remedy. Without multi-axis machining only the
  // rotary axis is left unset, and a warning is given.
  if (!multiAxis.IsMultiAxis()) {
    reporter_->OnWarning("Invalid machining type for automatic collision avoidance.");
    return;
  }
  // Z is set first as the fallback. Only a five-axis job that has a setup reference axis replaces
  // it with that axis.
  check.SetAutomaticTiltingRotaryAxis(EngineAxis::Z);
  if (multiAxis.GetMachiningType() != MultiAxisMachiningType::FiveAxis) return;
  if (const auto axis = multiAxis.GetSetupReferenceAxis()) {
    check.SetAutomaticTiltingRotaryAxis(EngineAxis::UserDefined);
    check.SetAutomaticTiltingRotaryAxisDef(*axis);
  }
}

void zxiStrategyGeodesic::AddCheckSetCustomStock(bool avoidSet, uint32_t index,
                                                 bool checkShaftAndHolder,
                                                 std::vector<zxCollCtrlOpCustomStockParams>& stocks,
                                                 std::vector<zxMeshArray>& meshes) const {
  const zxiModel& model = *job_->GetMainModel();
  const auto clearance =
      avoidSet ? model.GetAvoidSetClearance(index) : model.GetMachiningSetClearance(index);
  // This test must stay ahead of both additions. A set without a clearance is then left out of
  // both vectors, and the sets after it move up by one index in each.
  if (!clearance) {
    reporter_->OnWarning("Missing clearance value for check surfaces");
    return;
  }

  stocks.push_back(MakeCustomStock(*clearance, checkShaftAndHolder));
  if (avoidSet) {
    // The new, empty mesh array is filled in place inside the vector, at the same index as the
    // stock added just before.
    model.GetAvoidSetMeshes(index, meshes.emplace_back());
  } else {
    model.GetMachiningSetMeshes(index, meshes.emplace_back());
  }
}
