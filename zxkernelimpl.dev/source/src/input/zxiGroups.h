#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "input/zxiEnumerations.h"
#include "text/pvString.h"

// An element of "facegroups": a named list of faces of the main model.
struct zxiFaceGroup {
  pvString name;
  std::vector<uint32_t> ids;
};

// An element of "thicknessgroups": how the face group of the same name is to be treated.
struct zxiThicknessGroup {
  pvString name;
  MachineMode kind = MachineMode::Missing;
  std::optional<double> clearance;
  std::optional<double> radialClearance;
  std::optional<double> axialClearance;
};
