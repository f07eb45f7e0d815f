#pragma once

#include <string>
#include <vector>

#include "generator/ModelFile.h"

// Pieces for the example jobs that machine the pocket block. Its face 1 is the floor, 2 to 5 are
// the walls, 6 to 10 the top and the sides, and 11 to 15 the clamp.
namespace pocket {

enum Mode { kAvoided = 0, kMachined = 1 };

struct Set {
  std::string name;  // Without "thicknessSet_".
  Mode mode;
  std::string faces;
  std::string clearances{};  // JSON members.
};

// The root members that replace the job's thickness sets.
inline std::string Sets(const std::vector<Set>& sets) {
  std::string groups, faces;
  for (const Set& set : sets) {
    const std::string start =
        (groups.empty() ? "" : ", ") + (R"({"name": "thicknessSet_)" + set.name + R"(", )");
    groups += start + R"("machineMode": )" + std::to_string(set.mode) +
              (set.clearances.empty() ? "" : ", ") + set.clearances + "}";
    faces += start + R"("ids": [)" + set.faces + "]}";
  }
  return R"("thicknessgroups": [)" + groups + R"(], "facegroups": [)" + faces + "]";
}

// Takes (x, y, z) of the model to (y + 5, 6 - x, z + 7). Its origin is (6, -5, -7).
inline const std::string kTurnedWorkPlane =
    R"("workPlane": [[0, 1, 0, 5], [-1, 0, 0, 6], [0, 0, 1, 7], [0, 0, 0, 1]])";

// The root member for one view. Its origin is (1, 2, 3) and its Z axis is the model's Y axis.
inline std::string ViewAlongY(const std::string& name) {
  return R"("views": [{"name": ")" + name +
         R"(", "workplane": [[0, 0, 1, -3], [1, 0, 0, -1], [0, 1, 0, -2], [0, 0, 0, 1]]}])";
}

// The bytes of a file with one curve for each polyline.
inline std::string CurveFile(const std::vector<std::vector<shapes::Point>>& polylines) {
  shapes::ModelFile file;
  uint32_t group = 0;
  for (const auto& points : polylines) file.Group(++group).Add(shapes::Polyline(points));
  return file.Bytes();
}

inline std::string LoopFile() {
  return CurveFile({{{10, 10, 30}, {90, 10, 30}, {90, 50, 30}, {10, 10, 30}}});
}

}  // namespace pocket
