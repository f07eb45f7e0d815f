/*
 * Declares closed enumerations for the choices a job object can hold, and one reader per
 * enumeration that looks a key up in a zxiJobNode. The caller passes the key, so one reader can
 * serve several members of the same meaning, as GetLeadType does for both ends of a pass. Before
 * acting on a result, the caller has to deal with Missing and Unlisted as well as the real
 * choices. Unlisted comes last and its number differs by type, 3 in LeadType but 8 in RampType, so
 * test it by name and never by number.
 */
#pragma once

#include <cstdint>

// A forward declaration is enough because the readers take the node by reference; code that calls
// them with a node of its own needs the full class.
class zxiJobNode;

// The choices a job can make, and their readers. All enumerations have one shape: Missing (0) when
// the key is absent or holds the wrong type, the choices numbered from 1 in the order written, and
// Unlisted for a word or integer that names no choice. A reader reports nothing; what Missing and
// Unlisted lead to is its caller's decision.

// Choices given as a word.

enum class BoundaryContainment : int32_t { Missing, Center, Inside, Outside, Unlisted };
BoundaryContainment GetBoundaryContainment(const char* key, const zxiJobNode& node);

// None is a choice the job states, numbered 1, and is not the same as Missing, which is 0. Code
// that treats the two alike loses the difference between "no boundary" and "nothing said".
enum class BoundaryMode : int32_t {
  Missing,
  None,
  Automatic,
  Selection,
  Silhouette,
  SelectionSilhouette,
  Unlisted
};
BoundaryMode GetBoundaryMode(const char* key, const zxiJobNode& node);

// Automatic is 1 here but 2 in BoundaryMode, where None comes first. The scoped enumerations keep
// such equal names apart, so a cast from one type to another would change the meaning.
enum class ClearanceAreaType : int32_t { Missing, Automatic, Plane, Cylinder, Sphere, Unlisted };
ClearanceAreaType GetClearanceAreaType(const char* key, const zxiJobNode& node);

// The "_mode" keys of the clearance area.
enum class ClearanceAreaValueMode : int32_t { Missing, Automatic, UserDefined, Unlisted };
ClearanceAreaValueMode GetClearanceAreaValueMode(const char* key, const zxiJobNode& node);

// Balance and BalanceAllowance are separate choices, so a test for one does not cover the other.
enum class CollisionHandling : int32_t { Missing, Degouge, Balance, BalanceAllowance, Unlisted };
CollisionHandling GetCollisionHandling(const char* key, const zxiJobNode& node);

enum class CutOrder : int32_t {
  Missing,
  Standard,
  FromCenterToOutside,
  FromOutsideToCenter,
  Unlisted
};
CutOrder GetCutOrder(const char* key, const zxiJobNode& node);

// Swarf and multi-axis clearing.
enum class CuttingMode : int32_t { Missing, FromTop, FromBottom, Morph, AlignTop, Unlisted };
CuttingMode GetCuttingMode(const char* key, const zxiJobNode& node);

// What "cuttingMode" means in multi-axis finishing.
enum class FinishingCuttingMode : int32_t { Missing, Scallop, Morph, Unlisted };
// Morph is 2 here and 3 in CuttingMode, and Scallop has no counterpart there. The caller must
// therefore pick the reader by the kind of operation, since the key alone does not tell which list
// applies.
FinishingCuttingMode GetFinishingCuttingMode(const char* key, const zxiJobNode& node);

enum class EdgeDefinitionType : int32_t { Missing, Automatic, UserDefined, Unlisted };
EdgeDefinitionType GetEdgeDefinitionType(const char* key, const zxiJobNode& node);

enum class EdgeInnerCorners : int32_t { Missing, Trim, Relief, Unlisted };
EdgeInnerCorners GetEdgeInnerCorners(const char* key, const zxiJobNode& node);

enum class EdgeShape : int32_t { Missing, ConstantWidth, ConstantHeight, ConstantRadius, Unlisted };
EdgeShape GetEdgeShape(const char* key, const zxiJobNode& node);

enum class EdgeType : int32_t { Missing, Flat, Rounded, Unlisted };
EdgeType GetEdgeType(const char* key, const zxiJobNode& node);

enum class GeodesicDriveMode : int32_t {
  Missing,
  AutoMachineArea,
  AutoSurfBoundary,
  AutoCenter,
  UserCurves,
  MedialAxis,
  Unlisted
};
GeodesicDriveMode GetGeodesicDriveMode(const char* key, const zxiJobNode& node);

// Scallop is 2 here but 1 in FinishingCuttingMode, so the two cannot be exchanged by number.
enum class GeodesicMode : int32_t { Missing, Blend, Scallop, Unlisted };
GeodesicMode GetGeodesicMode(const char* key, const zxiJobNode& node);

// "guideCurveCloseToFloor" and "guideCurveOtherAreas".
enum class GuideCurveAreaMode : int32_t {
  Missing,
  DoNotMachine,
  MedialAxis,
  FloorBoundary,
  Unlisted
};
// One reader serves both keys, so the caller must keep the two results apart; the returned value
// does not say which key it came from.
GuideCurveAreaMode GetGuideCurveAreaMode(const char* key, const zxiJobNode& node);

// "leadInType" and "leadOutType".
enum class LeadType : int32_t { Missing, Automatic, Tangential, Unlisted };
LeadType GetLeadType(const char* key, const zxiJobNode& node);

enum class MachineUndercutsMode : int32_t {
  Missing,
  AllArea,
  UndercutsOnly,
  NonUndercut,
  Unlisted
};
MachineUndercutsMode GetMachineUndercutsMode(const char* key, const zxiJobNode& node);

enum class MachiningSequence : int32_t { Missing, BySlice, ByLayer, Unlisted };
MachiningSequence GetMachiningSequence(const char* key, const zxiJobNode& node);

// Side1 and Side2 have the same numbers as in PropagationDirection, but that type also has Both,
// which is 3 there, while 3 here is Unlisted.
enum class MachiningSide : int32_t { Missing, Side1, Side2, Unlisted };
MachiningSide GetMachiningSide(const char* key, const zxiJobNode& node);

enum class MultiAxisFinishingType : int32_t { Missing, Wall, Floor, Rest, Unlisted };
MultiAxisFinishingType GetMultiAxisFinishingType(const char* key, const zxiJobNode& node);

enum class MultiAxisGuideCurvesType : int32_t {
  Missing,
  Automatic,
  Floor,
  Ceiling,
  Selection,
  Unlisted
};
MultiAxisGuideCurvesType GetMultiAxisGuideCurvesType(const char* key, const zxiJobNode& node);

// The number is a position in the list, not an axis count: ThreeAxis is 1, Polar 2, FourAxis 3 and
// FiveAxis 4.
enum class MultiAxisMachiningType : int32_t {
  Missing,
  ThreeAxis,
  Polar,
  FourAxis,
  FiveAxis,
  Unlisted
};
MultiAxisMachiningType GetMultiAxisMachiningType(const char* key, const zxiJobNode& node);

enum class OffsetPasses : int32_t { Missing, Automatic, Selection, LongestLength, Unlisted };
OffsetPasses GetOffsetPasses(const char* key, const zxiJobNode& node);

enum class PassExtensionMethod : int32_t { Missing, Automatic, AlignEdges, Unlisted };
PassExtensionMethod GetPassExtensionMethod(const char* key, const zxiJobNode& node);

enum class PropagationDirection : int32_t { Missing, Side1, Side2, Both, Unlisted };
PropagationDirection GetPropagationDirection(const char* key, const zxiJobNode& node);

// Disabled is a stated choice with the number 1, so a test for zero finds only Missing and not a
// ramp that the job turned off.
enum class RampType : int32_t {
  Missing,
  Disabled,
  Plunge,
  Zigzag,
  Profile,
  Helix,
  Automatic,
  Line,
  Unlisted
};
RampType GetRampType(const char* key, const zxiJobNode& node);

enum class RestMode : int32_t { Missing, Inside, Along, InsideAndAlong, Unlisted };
RestMode GetRestMode(const char* key, const zxiJobNode& node);

enum class RotaryType : int32_t { Missing, Offset, OffsetAndSpiral, Unlisted };
RotaryType GetRotaryType(const char* key, const zxiJobNode& node);

// Offset is 2 here and 1 in RotaryType, although the name is the same.
enum class RoughingType : int32_t { Missing, Parallel, Offset, Adaptive, Unlisted };
RoughingType GetRoughingType(const char* key, const zxiJobNode& node);

enum class SilhouetteDefinition : int32_t { Missing, ToolContact, WallTop, WallBottom, Unlisted };
SilhouetteDefinition GetSilhouetteDefinition(const char* key, const zxiJobNode& node);

enum class SmoothingFilterMode : int32_t { Missing, FitArcs, Redistribute, Unlisted };
SmoothingFilterMode GetSmoothingFilterMode(const char* key, const zxiJobNode& node);

enum class StepdownDirection : int32_t {
  Missing,
  AlongToolAxis,
  AlongContactLine,
  FollowSurfaceTopology,
  Unlisted
};
StepdownDirection GetStepdownDirection(const char* key, const zxiJobNode& node);

// Inside and Outside are 4 and 5 here, but 2 and 3 in BoundaryContainment. A new side belongs
// before Unlisted, which then moves up from 8.
enum class SwarfMachiningSide : int32_t {
  Missing,
  Automatic,
  FrontSide,
  BackSide,
  Inside,
  Outside,
  Left,
  Right,
  Unlisted
};
SwarfMachiningSide GetSwarfMachiningSide(const char* key, const zxiJobNode& node);

enum class SyncMode : int32_t {
  Missing,
  Automatic,
  SyncWithUpperLowerCurves,
  ShortestDistance,
  SyncWithMainDirection,
  NormalToGuideCurve,
  SyncWithIsoCurves,
  Unlisted
};
SyncMode GetSyncMode(const char* key, const zxiJobNode& node);

// What "toolAxisMode" means in 3+2 clearing.
enum class ThreePlusTwoToolAxisMode : int32_t {
  Missing,
  Automatic,
  SemiAutomatic,
  Manual,
  Unlisted
};
// The result has its own type because this list shares no choice with ToolAxisMode, which is read
// from the same kind of key in other operations.
ThreePlusTwoToolAxisMode GetThreePlusTwoToolAxisMode(const char* key, const zxiJobNode& node);

enum class TiltStrategy : int32_t { Missing, Automatic, UserDefined, Unlisted };
TiltStrategy GetTiltStrategy(const char* key, const zxiJobNode& node);

enum class ToolAxisLimitReferenceZ : int32_t { Missing, Setup, ToolOrientation, Unlisted };
ToolAxisLimitReferenceZ GetToolAxisLimitReferenceZ(const char* key, const zxiJobNode& node);

// Deburring, geodesic, swarf and multi-axis clearing.
enum class ToolAxisMode : int32_t {
  Missing,
  TiltToRotaryAxis,
  TiltAndLead,
  Lead,
  Tilt,
  Vertical,
  LeadLean,
  FromPoint,
  ToPoint,
  FromCurve,
  ToCurve,
  Unlisted
};
// TiltAndLead and LeadLean are distinct results, 2 and 6, so a switch needs a case for both.
ToolAxisMode GetToolAxisMode(const char* key, const zxiJobNode& node);

// Choices given as an integer. Where the kernel only passes a choice on, or refuses it, its name
// is the integer of the job file: Code2 is what the job writes as 2.

enum class CornerMode : int32_t { Missing, Code0, Loop, Code1, Unlisted };
// The enumerator's number is not the job's integer: Code0 is 1, Loop is 2 and Code1 is 3. A cast
// in either direction gives the wrong choice.
CornerMode GetCornerMode(const char* key, const zxiJobNode& node);

// The numbers run one ahead of the job's integers, because 0 is taken by Missing: Code0 is 1 and
// Code4 is 5.
enum class FinishingCompensationType : int32_t {
  Missing,
  Code0,
  Code1,
  Code2,
  Code3,
  Code4,
  Unlisted
};
FinishingCompensationType GetFinishingCompensationType(const char* key, const zxiJobNode& node);

enum class LinkDirection : int32_t { Missing, Climb, Conventional, BothWays, Unlisted };
LinkDirection GetLinkDirection(const char* key, const zxiJobNode& node);

// What the faces of a thickness group are for.
enum class MachineMode : int32_t { Missing, ByNameOnly, Machine, Avoid, Unlisted };
MachineMode GetMachineMode(const char* key, const zxiJobNode& node);

// Code2 has the number 3, since Full and Minimal come before it.
enum class RetractStrategy : int32_t { Missing, Full, Minimal, Code2, Blend, Unlisted };
RetractStrategy GetRetractStrategy(const char* key, const zxiJobNode& node);

// The codes have a gap, so Code4 is 2 here. To hand the job's integer on, map by name instead of
// adding or subtracting a constant.
enum class ShaftAndHolderMode : int32_t { Missing, Code1, Code4, Unlisted };
ShaftAndHolderMode GetShaftAndHolderMode(const char* key, const zxiJobNode& node);

// Retract takes the number 1, which puts Code1 at 2 and Code4 at 5.
enum class TransitionType : int32_t { Missing, Retract, Code1, Code2, Code3, Code4, Unlisted };
TransitionType GetTransitionType(const char* key, const zxiJobNode& node);
