#pragma once

#include <optional>
#include <vector>

#include "input/zxiEnumerations.h"
#include "strategies/parsets/zxiParSetBase.h"
#include "strategies/zxiEngineCodes.h"

class zxLeadParams;
class zxMoveHandling;

// The arc on which the tool meets or leaves a cut, as the job describes it.
struct zxiLeadDefinition {
  LeadType type;
  zxiExpected<double> radius;
  zxiExpected<double> sweep;
};

// A rotary toolpath retracts in a way of its own, and cannot blend.
enum class RetractionMode { Standard = 0, Rotary = 1 };

// The moves between cuts: links, leads, distances, entry and exit, and the retraction policy.
class zxiParSetLinking : public zxiParSetBase {
 public:
  using MoveHandlings = std::vector<zxMoveHandling*>;

  using zxiParSetBase::zxiParSetBase;

  // Everything but the retraction, for a strategy whose leads and links the job sets in full.
  void SetLeadsAndLinks(zxGeoLib& geoLib) const;

  void SetAdaptiveRoughingLinks(zxGeoLib& geoLib) const;
  void SetAllowToolOutsideStock(zxGeoLib& geoLib) const;
  void SetAngleSteps(zxGeoLib& geoLib) const;
  void SetLinkDistances(zxGeoLib& geoLib) const;
  void SetStayDownDistance(zxGeoLib& geoLib) const;
  void DisableLinkSmoothing(zxGeoLib& geoLib) const;
  void SetKeepInitialOrientation(zxGeoLib& geoLib) const;

  void SetFirstEntryLastExit(zxGeoLib& geoLib) const;
  void SetFirstEntryLastExitTypes(zxGeoLib& geoLib, bool entry, bool exit) const;
  void SetMoveEntryExit(zxGeoLib& geoLib, const MoveHandlings& moves) const;

  void SetLeadIn(zxGeoLib& geoLib) const;
  void SetLeadOut(zxGeoLib& geoLib) const;
  zxiLeadDefinition GetLeadInDefinition(LeadType type) const;
  zxiLeadDefinition GetLeadOutDefinition(LeadType type) const;
  void ApplyLead(const zxiLeadDefinition& definition, zxLeadParams& lead) const;

  // All or nothing: when the job's retraction or transition is unusable, neither list is changed.
  void ApplyRetractionPolicy(zxGeoLib& geoLib, const MoveHandlings& retracts,
                             const MoveHandlings& transitions, RetractionMode mode) const;

 private:
  zxiLeadDefinition ReadLeadDefinition(LeadType type, const char* radiusKey,
                                       const char* sweepKey) const;
  bool HasLeadRadius(const zxiLeadDefinition& definition) const;
  void ApplyAutomaticLead(const zxiLeadDefinition& definition, zxLeadParams& lead) const;
  void ApplyTangentialLead(const zxiLeadDefinition& definition, zxLeadParams& lead) const;

  std::optional<EngineMoveAction> ChooseRetractAction(RetractionMode mode) const;
  std::optional<EngineMoveAction> ChooseTransitionAction(EngineMoveAction retractAction) const;
};
