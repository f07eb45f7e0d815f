#pragma once

#include <array>
#include <string>

#include "support/JobBuilder.h"
#include "support/TempFolder.h"

namespace support {

// The example jobs, in an order in which each finds the files it needs.
inline constexpr std::array kExamples{"rotary-finishing",
                                      "rotary-pocket",
                                      "deburr",
                                      "geodesic",
                                      "swarf",
                                      "three-plus-two",
                                      "multi-axis-clearing",
                                      "multi-axis-finishing",
                                      "rest-finishing"};

// An example job, ready to be changed and written into the folder, which is given its models.
JobBuilder Example(const std::string& name, const TempFolder& folder);

}  // namespace support
