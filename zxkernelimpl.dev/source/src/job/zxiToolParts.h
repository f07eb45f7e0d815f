#pragma once

#include <zxUtil/zxToolHelper.h>
#include <zxUtil/zxTools.h>

#include <optional>
#include <vector>

#include "input/zxiJobNode.h"

// What lies above the cutter, whatever its kind: the shoulder, the shaft and the holder.

using zxiShoulderExtender = cadcam::zxTypedRevolvedTool::zxShoulderDefinitionExtender;

struct zxiProfilePoint {
  double height;  // Along the tool axis.
  double width;
};

// Empty when the tool has no such member.
std::vector<zxiProfilePoint> ReadToolProfilePoints(const zxiJobNode& tool, const char* key,
                                                   const zxaMessageReporter* reporter);

// Nothing unless the tool has a shoulder diameter and a flute length.
std::optional<zxiShoulderExtender> ReadShoulderDefinitionExtender(const zxiJobNode& tool);

// The shaft fills the body from the start length (by default the shoulder length) to its end: with
// the job's profile, cut or extended to fit, or else as a cylinder.
cadcam::zxArborDefinition<double> BuildToolArbor(const zxiJobNode& tool,
                                                 const zxaMessageReporter* reporter,
                                                 std::optional<double> startLength);

cadcam::zxHolderDefinition<double> BuildToolHolder(const zxiJobNode& tool,
                                                   const zxaMessageReporter* reporter);
