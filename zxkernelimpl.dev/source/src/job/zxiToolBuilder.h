#pragma once

#include <cstdint>

class zxaMessageReporter;
class zxaPlatform;
class zxGeoLib;
class zxiJob;

// The first four are told apart by their dimensions, the others are named by "toolType".
enum class ToolKind : int32_t {
  Unknown = 0,
  EndMill = 1,
  SphereMill = 2,
  BullMill = 3,
  TaperMill = 4,
  Lollipop = 5,
  Chamfer = 6,
  CircleSegmentBarrel = 7,
  CircleSegmentLens = 8,
  CircleSegmentOval = 9,
  CircleSegmentTaper = 10,
};

struct ToolBuildContext {
  const zxiJob* job;
  zxaPlatform* platform;
  zxaMessageReporter* reporter;
};

// Reports nothing; throws a zxiParameterError when a deciding dimension is not a number.
ToolKind DetectToolKind(const ToolBuildContext& context);

// Builds the job's tool with its shaft and holder and hands it to the engine.
void CreateToolFromJob(const ToolBuildContext& context, zxGeoLib& geoLib);
