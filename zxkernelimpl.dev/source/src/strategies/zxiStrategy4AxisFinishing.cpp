/*
 * Sets up rotary finishing on top of the common rotary set-up. Configure runs the common steps
 * first, then selects the finishing type and the leads, and finally the links. One kind of link
 * follows the job's retraction policy, and the others set here are fixed in the code.
 */
#include "strategies/zxiStrategy4AxisFinishing.h"

#include "strategies/parsets/zxiParSetLinking.h"
#include "strategies/zxiMachParamAccessor.h"

zxiStrategy4AxisFinishing::zxiStrategy4AxisFinishing(zxiJob* job, zxaPlatform* platform,
                                                     zxaMessageReporter* reporter)
    : zxiStrategy4AxisBase(job, platform, reporter, "Rotary Finishing") {}

void zxiStrategy4AxisFinishing::Configure(zxGeoLib& geoLib) {
  ConfigureRotaryCommon(geoLib);
  ConfigureMethodAndLeads(geoLib);
  ConfigureLinks(geoLib);
}

void zxiStrategy4AxisFinishing::ConfigureMethodAndLeads(zxGeoLib& geoLib) const {
  SetRotaryMethod(geoLib, EngineRotaryType::Finishing);
  const zxiMachParamAccessor engine(&geoLib);
  const zxiParSetLinking linking(this);
  // The leads go into the engine's defaults, without asking here for the entry and exit flags that
  // roughing reads.
  linking.ApplyLead(linking.GetLeadInDefinition(LeadType::Tangential), engine.GetLeadInDefaults());
  linking.ApplyLead(linking.GetLeadOutDefinition(LeadType::Tangential),
                    engine.GetLeadOutDefaults());
}

void zxiStrategy4AxisFinishing::ConfigureLinks(zxGeoLib& geoLib) const {
  const zxiMachParamAccessor engine(&geoLib);
  zxiParSetLinking(this).ApplyRetractionPolicy(geoLib, {&engine.GetLinkBetweenPassesSmallMoves()},
                                               {}, RetractionMode::Rotary);
  // Gaps along a cut are crossed directly whether small or large, so they are kept out of the
  // policy's list above.
  engine.GetGapsAlongCutSmallMoves().SetAction(EngineMoveAction::Direct);
  engine.GetGapsAlongCutLargeMoves().SetAction(EngineMoveAction::Direct);
  engine.GetLinkBetweenSlicesSmallMoves().SetAction(EngineMoveAction::TransitionCode2);
}
