/*
 * Translates the words and number codes of a job node into enumerators. Each getter hands its key
 * and its own table of choices to ReadWord or ReadCode, which fetch the value and leave the lookup
 * to Choose. Absent and unknown values are not errors here: they come back as Missing and
 * Unlisted, and the caller decides what they mean. To accept a new value, add an enumerator and a
 * row to that getter's table.
 */
#include "input/zxiEnumerations.h"

#include <initializer_list>
#include <utility>

#include "input/zxiJobNode.h"

namespace {

// An initializer list only refers to its elements. The tables live until the getter's call
// expression ends, which is long enough for the lookup, but a stored copy of the list would
// dangle.
template <class Spelling, class Enum>
using Choices = std::initializer_list<std::pair<Spelling, Enum>>;

// Looks for the given value among the choices from first to last. The enumeration must have the
// members Missing and Unlisted, or the template does not compile. Missing means that the node gave
// no value for the key, while Unlisted means that it gave one that the table does not hold.
template <class Value, class Spelling, class Enum>
Enum Choose(const zxiExpected<Value>& given, Choices<Spelling, Enum> choices) {
  if (!given) return Enum::Missing;
  for (const auto& [spelling, choice] : choices) {
    // The spelling is converted to the type of the given value, so one loop serves both words and
    // codes. The whole value must be equal, and a shared beginning is not enough.
    if (*given == Value(spelling)) return choice;
  }
  return Enum::Unlisted;
}

// Enum has to be named by the caller, because it cannot be deduced from a table written in nested
// braces.
template <class Enum>
Enum ReadWord(const char* key, const zxiJobNode& node, Choices<const char*, Enum> choices) {
  return Choose(node.GetStringResult(key), choices);
}

// Works as ReadWord does, but for values that the node holds as integers.
template <class Enum>
Enum ReadCode(const char* key, const zxiJobNode& node, Choices<int32_t, Enum> choices) {
  return Choose(node.GetIntResult(key), choices);
}

}  // namespace

BoundaryContainment GetBoundaryContainment(const char* key, const zxiJobNode& node) {
  using enum BoundaryContainment;
  return ReadWord<BoundaryContainment>(
      key, node, {{"center", Center}, {"inside", Inside}, {"outside", Outside}});
}

// The word "none" is a choice of its own and gives None, whereas a key without a value gives
// Missing. The last word is joined by a hyphen, so "selection_silhouette" would be Unlisted.
BoundaryMode GetBoundaryMode(const char* key, const zxiJobNode& node) {
  using enum BoundaryMode;
  return ReadWord<BoundaryMode>(key, node,
                                {{"none", None},
                                 {"automatic", Automatic},
                                 {"selection", Selection},
                                 {"silhouette", Silhouette},
                                 {"selection-silhouette", SelectionSilhouette}});
}

// Automatic comes only from the word itself. A missing key is not taken for it, so any default is
// up to the caller.
ClearanceAreaType GetClearanceAreaType(const char* key, const zxiJobNode& node) {
  using enum ClearanceAreaType;
  return ReadWord<ClearanceAreaType>(
      key, node,
      {{"automatic", Automatic}, {"plane", Plane}, {"cylinder", Cylinder}, {"sphere", Sphere}});
}

// The second word is in camel case, and "user_defined" would be Unlisted.
ClearanceAreaValueMode GetClearanceAreaValueMode(const char* key, const zxiJobNode& node) {
  using enum ClearanceAreaValueMode;
  return ReadWord<ClearanceAreaValueMode>(key, node,
                                          {{"automatic", Automatic}, {"userDefined", UserDefined}});
}

// Because whole words are compared, "balance_allowance" cannot be mistaken for "balance",
// whichever row comes first.
CollisionHandling GetCollisionHandling(const char* key, const zxiJobNode& node) {
  using enum CollisionHandling;
  return ReadWord<CollisionHandling>(
      key, node,
      {{"degouge", Degouge}, {"balance", Balance}, {"balance_allowance", BalanceAllowance}});
}

// The direction is part of the word, so "from_center" alone would be Unlisted.
CutOrder GetCutOrder(const char* key, const zxiJobNode& node) {
  using enum CutOrder;
  return ReadWord<CutOrder>(key, node,
                            {{"standard", Standard},
                             {"from_center_to_outside", FromCenterToOutside},
                             {"from_outside_to_center", FromOutsideToCenter}});
}

// The word "morph" is also accepted by GetFinishingCuttingMode, but there it gives an enumerator
// of another type.
CuttingMode GetCuttingMode(const char* key, const zxiJobNode& node) {
  using enum CuttingMode;
  return ReadWord<CuttingMode>(key, node,
                               {{"from_top", FromTop},
                                {"from_bottom", FromBottom},
                                {"morph", Morph},
                                {"align_top", AlignTop}});
}

FinishingCuttingMode GetFinishingCuttingMode(const char* key, const zxiJobNode& node) {
  using enum FinishingCuttingMode;
  return ReadWord<FinishingCuttingMode>(key, node, {{"scallop", Scallop}, {"morph", Morph}});
}

// Takes the same two words as GetClearanceAreaValueMode, yet the two results are separate types
// and cannot be mixed up.
EdgeDefinitionType GetEdgeDefinitionType(const char* key, const zxiJobNode& node) {
  using enum EdgeDefinitionType;
  return ReadWord<EdgeDefinitionType>(key, node,
                                      {{"automatic", Automatic}, {"userDefined", UserDefined}});
}

EdgeInnerCorners GetEdgeInnerCorners(const char* key, const zxiJobNode& node) {
  using enum EdgeInnerCorners;
  return ReadWord<EdgeInnerCorners>(key, node, {{"trim", Trim}, {"relief", Relief}});
}

// The words need their prefix: "constant_width" gives ConstantWidth, while "width" gives Unlisted.
EdgeShape GetEdgeShape(const char* key, const zxiJobNode& node) {
  using enum EdgeShape;
  return ReadWord<EdgeShape>(key, node,
                             {{"constant_width", ConstantWidth},
                              {"constant_height", ConstantHeight},
                              {"constant_radius", ConstantRadius}});
}

EdgeType GetEdgeType(const char* key, const zxiJobNode& node) {
  using enum EdgeType;
  return ReadWord<EdgeType>(key, node, {{"flat", Flat}, {"rounded", Rounded}});
}

// Three choices begin with "auto_", but plain "automatic" is not among them and gives Unlisted.
GeodesicDriveMode GetGeodesicDriveMode(const char* key, const zxiJobNode& node) {
  using enum GeodesicDriveMode;
  return ReadWord<GeodesicDriveMode>(key, node,
                                     {{"auto_machine_area", AutoMachineArea},
                                      {"auto_surf_boundary", AutoSurfBoundary},
                                      {"auto_center", AutoCenter},
                                      {"user_curves", UserCurves},
                                      {"medial_axis", MedialAxis}});
}

GeodesicMode GetGeodesicMode(const char* key, const zxiJobNode& node) {
  using enum GeodesicMode;
  return ReadWord<GeodesicMode>(key, node, {{"blend", Blend}, {"scallop", Scallop}});
}

// Shares "medial_axis" with GetGeodesicDriveMode, and the other words of the two tables differ.
GuideCurveAreaMode GetGuideCurveAreaMode(const char* key, const zxiJobNode& node) {
  using enum GuideCurveAreaMode;
  return ReadWord<GuideCurveAreaMode>(key, node,
                                      {{"do_not_machine", DoNotMachine},
                                       {"medial_axis", MedialAxis},
                                       {"floor_boundary", FloorBoundary}});
}

LeadType GetLeadType(const char* key, const zxiJobNode& node) {
  using enum LeadType;
  return ReadWord<LeadType>(key, node, {{"automatic", Automatic}, {"tangential", Tangential}});
}

// Mind the singular in "non_undercut" beside the plural in "undercuts_only": "non_undercuts" would
// be Unlisted.
MachineUndercutsMode GetMachineUndercutsMode(const char* key, const zxiJobNode& node) {
  using enum MachineUndercutsMode;
  return ReadWord<MachineUndercutsMode>(
      key, node,
      {{"all_area", AllArea}, {"undercuts_only", UndercutsOnly}, {"non_undercut", NonUndercut}});
}

MachiningSequence GetMachiningSequence(const char* key, const zxiJobNode& node) {
  using enum MachiningSequence;
  return ReadWord<MachiningSequence>(key, node, {{"by_slice", BySlice}, {"by_layer", ByLayer}});
}

// Knows only the two single sides. The word "both" belongs to GetPropagationDirection and gives
// Unlisted here.
MachiningSide GetMachiningSide(const char* key, const zxiJobNode& node) {
  using enum MachiningSide;
  return ReadWord<MachiningSide>(key, node, {{"side_1", Side1}, {"side_2", Side2}});
}

MultiAxisFinishingType GetMultiAxisFinishingType(const char* key, const zxiJobNode& node) {
  using enum MultiAxisFinishingType;
  return ReadWord<MultiAxisFinishingType>(key, node,
                                          {{"wall", Wall}, {"floor", Floor}, {"rest", Rest}});
}

// The words "floor" and "automatic" occur in other tables too, so a change to one table does not
// carry over to the rest.
MultiAxisGuideCurvesType GetMultiAxisGuideCurvesType(const char* key, const zxiJobNode& node) {
  using enum MultiAxisGuideCurvesType;
  return ReadWord<MultiAxisGuideCurvesType>(
      key, node,
      {{"automatic", Automatic}, {"floor", Floor}, {"ceiling", Ceiling}, {"selection", Selection}});
}

// The number of axes is written out, so "5_axis" would be Unlisted.
MultiAxisMachiningType GetMultiAxisMachiningType(const char* key, const zxiJobNode& node) {
  using enum MultiAxisMachiningType;
  return ReadWord<MultiAxisMachiningType>(key, node,
                                          {{"three_axis", ThreeAxis},
                                           {"polar", Polar},
                                           {"four_axis", FourAxis},
                                           {"five_axis", FiveAxis}});
}

OffsetPasses GetOffsetPasses(const char* key, const zxiJobNode& node) {
  using enum OffsetPasses;
  return ReadWord<OffsetPasses>(
      key, node,
      {{"automatic", Automatic}, {"selection", Selection}, {"longest_length", LongestLength}});
}

PassExtensionMethod GetPassExtensionMethod(const char* key, const zxiJobNode& node) {
  using enum PassExtensionMethod;
  return ReadWord<PassExtensionMethod>(key, node,
                                       {{"automatic", Automatic}, {"align_edges", AlignEdges}});
}

PropagationDirection GetPropagationDirection(const char* key, const zxiJobNode& node) {
  using enum PropagationDirection;
  return ReadWord<PropagationDirection>(key, node,
                                        {{"side_1", Side1}, {"side_2", Side2}, {"both", Both}});
}

// "disabled" is an explicit choice. A caller that treats Missing as no ramp has to test for both
// values.
RampType GetRampType(const char* key, const zxiJobNode& node) {
  using enum RampType;
  return ReadWord<RampType>(key, node,
                            {{"disabled", Disabled},
                             {"plunge", Plunge},
                             {"zigzag", Zigzag},
                             {"profile", Profile},
                             {"helix", Helix},
                             {"automatic", Automatic},
                             {"line", Line}});
}

// The combination is a single word with a fixed order: "along_and_inside" would be Unlisted.
RestMode GetRestMode(const char* key, const zxiJobNode& node) {
  using enum RestMode;
  return ReadWord<RestMode>(
      key, node, {{"inside", Inside}, {"along", Along}, {"inside_and_along", InsideAndAlong}});
}

RotaryType GetRotaryType(const char* key, const zxiJobNode& node) {
  using enum RotaryType;
  return ReadWord<RotaryType>(key, node,
                              {{"offset", Offset}, {"offset_and_spiral", OffsetAndSpiral}});
}

RoughingType GetRoughingType(const char* key, const zxiJobNode& node) {
  using enum RoughingType;
  return ReadWord<RoughingType>(
      key, node, {{"parallel", Parallel}, {"offset", Offset}, {"adaptive", Adaptive}});
}

// These words use hyphens where most tables use underscores, so "tool_contact" would be Unlisted.
SilhouetteDefinition GetSilhouetteDefinition(const char* key, const zxiJobNode& node) {
  using enum SilhouetteDefinition;
  return ReadWord<SilhouetteDefinition>(
      key, node,
      {{"tool-contact", ToolContact}, {"wall-top", WallTop}, {"wall-bottom", WallBottom}});
}

// "fitArcs" is in camel case, and "fit_arcs" would be Unlisted.
SmoothingFilterMode GetSmoothingFilterMode(const char* key, const zxiJobNode& node) {
  using enum SmoothingFilterMode;
  return ReadWord<SmoothingFilterMode>(key, node,
                                       {{"fitArcs", FitArcs}, {"redistribute", Redistribute}});
}

StepdownDirection GetStepdownDirection(const char* key, const zxiJobNode& node) {
  using enum StepdownDirection;
  return ReadWord<StepdownDirection>(key, node,
                                     {{"along_tool_axis", AlongToolAxis},
                                      {"along_contact_line", AlongContactLine},
                                      {"follow_surface_topology", FollowSurfaceTopology}});
}

// Mixes plain words with the camel case "frontSide" and "backSide", so "front" alone would be
// Unlisted.
SwarfMachiningSide GetSwarfMachiningSide(const char* key, const zxiJobNode& node) {
  using enum SwarfMachiningSide;
  return ReadWord<SwarfMachiningSide>(key, node,
                                      {{"automatic", Automatic},
                                       {"frontSide", FrontSide},
                                       {"backSide", BackSide},
                                       {"inside", Inside},
                                       {"outside", Outside},
                                       {"left", Left},
                                       {"right", Right}});
}

// Three of the words start with "sync_with_", but "shortest_distance" and "normal_to_guide_curve"
// stand without it.
SyncMode GetSyncMode(const char* key, const zxiJobNode& node) {
  using enum SyncMode;
  return ReadWord<SyncMode>(key, node,
                            {{"automatic", Automatic},
                             {"sync_with_upper_lower_curves", SyncWithUpperLowerCurves},
                             {"shortest_distance", ShortestDistance},
                             {"sync_with_main_direction", SyncWithMainDirection},
                             {"normal_to_guide_curve", NormalToGuideCurve},
                             {"sync_with_iso_curves", SyncWithIsoCurves}});
}

ThreePlusTwoToolAxisMode GetThreePlusTwoToolAxisMode(const char* key, const zxiJobNode& node) {
  using enum ThreePlusTwoToolAxisMode;
  return ReadWord<ThreePlusTwoToolAxisMode>(
      key, node, {{"automatic", Automatic}, {"semi_automatic", SemiAutomatic}, {"manual", Manual}});
}

TiltStrategy GetTiltStrategy(const char* key, const zxiJobNode& node) {
  using enum TiltStrategy;
  return ReadWord<TiltStrategy>(key, node,
                                {{"automatic", Automatic}, {"userDefined", UserDefined}});
}

ToolAxisLimitReferenceZ GetToolAxisLimitReferenceZ(const char* key, const zxiJobNode& node) {
  using enum ToolAxisLimitReferenceZ;
  return ReadWord<ToolAxisLimitReferenceZ>(
      key, node, {{"setup", Setup}, {"tool_orientation", ToolOrientation}});
}

// Several words contain others, such as "tilt" in "tilt_and_lead" and "lead" in "lead_lean".
// Comparing whole words keeps them apart. There is no "automatic" in this table.
ToolAxisMode GetToolAxisMode(const char* key, const zxiJobNode& node) {
  using enum ToolAxisMode;
  return ReadWord<ToolAxisMode>(key, node,
                                {{"tilt_to_rotary_axis", TiltToRotaryAxis},
                                 {"tilt_and_lead", TiltAndLead},
                                 {"lead", Lead},
                                 {"tilt", Tilt},
                                 {"vertical", Vertical},
                                 {"lead_lean", LeadLean},
                                 {"from_point", FromPoint},
                                 {"to_point", ToPoint},
                                 {"from_curve", FromCurve},
                                 {"to_curve", ToCurve}});
}

// Code 2 gives Loop, and codes outside 0 to 2, such as 3 or -1, give Unlisted.
CornerMode GetCornerMode(const char* key, const zxiJobNode& node) {
  using enum CornerMode;
  return ReadCode<CornerMode>(key, node, {{0, Code0}, {1, Code1}, {2, Loop}});
}

// Each enumerator repeats the number of its code, from 0 to 4, and 5 would be Unlisted.
FinishingCompensationType GetFinishingCompensationType(const char* key, const zxiJobNode& node) {
  using enum FinishingCompensationType;
  return ReadCode<FinishingCompensationType>(
      key, node, {{0, Code0}, {1, Code1}, {2, Code2}, {3, Code3}, {4, Code4}});
}

// Zero is a real choice, Climb, so a missing key must not be read as 0.
LinkDirection GetLinkDirection(const char* key, const zxiJobNode& node) {
  using enum LinkDirection;
  return ReadCode<LinkDirection>(key, node, {{0, Climb}, {1, Conventional}, {2, BothWays}});
}

// Not a plain yes or no: code 2 is a third choice, which a conversion to bool would merge with
// Machine.
MachineMode GetMachineMode(const char* key, const zxiJobNode& node) {
  using enum MachineMode;
  return ReadCode<MachineMode>(key, node, {{0, Avoid}, {1, Machine}, {2, ByNameOnly}});
}

// The rows tie the codes to the enumerators, so the order in which the enumeration declares them
// does not matter here.
RetractStrategy GetRetractStrategy(const char* key, const zxiJobNode& node) {
  using enum RetractStrategy;
  return ReadCode<RetractStrategy>(key, node, {{0, Full}, {1, Minimal}, {2, Code2}, {3, Blend}});
}

// The accepted codes are not consecutive: 1 and 4 are listed, while 0, 2 and 3 give Unlisted.
ShaftAndHolderMode GetShaftAndHolderMode(const char* key, const zxiJobNode& node) {
  using enum ShaftAndHolderMode;
  return ReadCode<ShaftAndHolderMode>(key, node, {{1, Code1}, {4, Code4}});
}

// Code 0 gives Retract, and codes 1 to 4 keep their number in the enumerator's name.
TransitionType GetTransitionType(const char* key, const zxiJobNode& node) {
  using enum TransitionType;
  return ReadCode<TransitionType>(key, node,
                                  {{0, Retract}, {1, Code1}, {2, Code2}, {3, Code3}, {4, Code4}});
}
