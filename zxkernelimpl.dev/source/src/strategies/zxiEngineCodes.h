#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <type_traits>
#include <utility>

// The engine's numbers for the choices that several strategies or parameter sets make. A number
// whose meaning inside the engine is not known is named after the job's word for it, and one that
// no job can change is called Standard.

enum class EngineMethod : int32_t {
  MeshRoughing = 1,
  Swarf = 7,
  MultiAxis = 12,
  Rotary = 16,
  Geodesic = 17,
  Deburring = 24,
};

// How the passes follow one another, and which way a one-way pass runs.
enum class EngineMachType : int32_t { OneWay = 0, BothWays = 1, Spiral = 2 };
enum class EngineCutDirection : int32_t { Climb = 2, Conventional = 3 };

// Whether a level is finished everywhere before the next, or a region at all its levels.
enum class EngineAreaOrder : int32_t { ByLevel = 0, ByRegion = 1 };

// What the tool does between two cuts.
enum class EngineMoveAction : int32_t {
  Direct = 0,
  MinimalRetract = 1,
  FullRetract = 2,
  TransitionCode4 = 3,
  TransitionCode2 = 4,
  RotaryFullRetract = 5,
  BlendRetract = 12,
};

// The first approach to the part and the last departure from it.
enum class EngineEntryExit : int32_t { Standard = 0, Rotary = 1 };

enum class EngineRamp : int32_t { Automatic = 0, Helix = 1, Zigzag = 2, Line = 3, Profile = 4 };

enum class EngineRoughType : int32_t { Offset = 0, Parallel = 1, Adaptive = 2 };

enum class EngineDepthStepMode : int32_t { Constant = 0, Adaptive = 1 };

enum class EngineSliceOrder : int32_t { Standard = 0 };

enum class EngineCornerPegs : int32_t { Standard = 0 };

enum class EngineStock : int32_t { Automatic = 0, Meshes = 1 };

// Where the tool stays in relation to a containment boundary.
enum class EngineContainment : int32_t { Center = 0, Inside = 1, Outside = 2 };

// The engine takes a signed offset of a boundary as a side and a distance.
constexpr EngineContainment SideOfOffset(double offset) {
  if (offset == 0.0) return EngineContainment::Center;
  return offset > 0.0 ? EngineContainment::Outside : EngineContainment::Inside;
}

enum class EngineClearanceArea : int32_t { Plane = 0, Cylinder = 1, Sphere = 2, Automatic = 3 };

// An axis of the work plane, or the one that goes with the setting as a definition of its own.
enum class EngineAxis : int32_t { X = 0, Z = 2, UserDefined = 3, Automatic = 6 };

enum class EngineOutput : int32_t { FiveAxis = 0, FourAxis = 1, ThreeAxis = 2 };

// What a silhouette is the outline of.
enum class EngineSilhouette : int32_t {
  WallTop = 0,
  WallBottom = 1,
  ToolCenter = 2,
  ToolContact = 4
};

// A number that the kernel only passes on, and that is named by the job's choice beside it.
enum class EngineCode : int32_t {};

// The engine's number for a choice of the job; nothing for a choice that the table does not list.
template <class Choice>
std::optional<EngineCode> ToEngineCode(
    Choice choice, std::initializer_list<std::pair<std::type_identity_t<Choice>, int32_t>> table) {
  for (const auto& [listed, code] : table) {
    if (listed == choice) return EngineCode{code};
  }
  return std::nullopt;
}
