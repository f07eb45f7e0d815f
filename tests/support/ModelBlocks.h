#pragma once

#include <zxUtil/zxArrays.h>

#include <string>
#include <vector>

#include "support/Blocks.h"

// Model files block by block, for tests of where geometry ends up. Each piece lies flat at a height
// of its own, by which a test knows it again.
namespace blocks {

using Numbers = std::vector<double>;

inline std::string Doubles(const Numbers& values) {
  return {reinterpret_cast<const char*>(values.data()), values.size() * sizeof(double)};
}

inline uint32_t Count(const Numbers& values, size_t each = 1) {
  return static_cast<uint32_t>(values.size() / each);
}

inline std::string File(const std::string& content) { return kOpening + content + kEnd; }
inline std::string Group(uint32_t id) { return Block("GRUP", U32({id})); }
inline std::string Face(uint32_t id) { return Block("FCID", U32({id})); }
inline std::string Entity(uint32_t id, const std::string& content) {
  return Block("TNEB", U32({id})) + content + Block("TNEE");
}
inline std::string Subformat(int number, int version) {
  return Text("SUBFORMAT=" + std::to_string(number)) +
         Text("SUBFORMAT_VERSION=" + std::to_string(version));
}

inline std::string Triangle(float z) {
  return Block("FACT", U32({1}) + F32({0, 0, z, 1, 0, z, 0, 1, z}));
}

// Control points are x, y, z and weight.
inline std::string Curve(const Numbers& points, const Numbers& knots) {
  return Block("NCUR", U32({0, Count(points, 4), Count(knots)}) + Doubles(points) + Doubles(knots));
}

inline std::string Line(double fromX, double toX, double z) {
  return Curve({fromX, 0, z, 1, toX, 0, z, 1}, {0, 0, 1, 1});
}

// A bilinear surface of two by two points, unless the knots say otherwise.
struct Patch {
  Numbers points;
  uint32_t nu = 2;
  Numbers uKnots = {0, 0, 1, 1};
  Numbers vKnots = {0, 0, 1, 1};
  // Polylines of u, v and weight, and the first and last of them for each loop.
  std::vector<Numbers> trims = {};
  std::vector<std::pair<uint32_t, uint32_t>> loops = {};
  bool reversed = false;

  std::string Bytes() const {
    std::string bytes =
        U32({nu, Count(points, 4 * nu), Count(uKnots), Count(vKnots)}) + F64({0, 1, 0, 1}) +
        U32({static_cast<uint32_t>(trims.size()), reversed, static_cast<uint32_t>(loops.size())}) +
        Doubles(points) + Doubles(uKnots) + Doubles(vKnots);
    for (const Numbers& trim : trims) {
      const uint32_t count = Count(trim, 3);
      bytes += U32({count, count + 2}) + Doubles(trim) + F64({0});
      for (uint32_t k = 0; k <= count; ++k) bytes += F64({k < count ? k : k - 1.0});
    }
    for (const auto& [first, last] : loops) bytes += U32({first, last});
    return Block("NSRP", bytes);
  }
};

inline Patch SquarePatch(double z, double side = 1) {
  return {{0, 0, z, 1, side, 0, z, 1, 0, side, z, 1, side, side, z, 1}};
}

inline std::string Square(double z, double side = 1) { return SquarePatch(z, side).Bytes(); }

inline Numbers Heights(const zxMeshArray& meshes) {
  Numbers heights;
  for (const cadcam::zxMesh& mesh : meshes) heights.push_back(mesh.GetPoints().at(0).z);
  return heights;
}

inline Numbers Heights(const zxSurfArray& surfaces) {
  Numbers heights;
  for (const zxSurface& surface : surfaces) heights.push_back(surface.GetPoints()[0][0].z);
  return heights;
}

}  // namespace blocks
