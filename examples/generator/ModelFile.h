#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "generator/Shapes.h"

namespace shapes {

// Lays out an xbsrf file block by block. The kernel's own writer has no need of surfaces.
class ModelFile {
 public:
  ModelFile();

  ModelFile& Header(std::string_view line);
  ModelFile& Group(uint32_t id);
  ModelFile& Face(uint32_t id);
  ModelFile& Add(const Surface& surface);
  ModelFile& Add(const Curve& curve);
  ModelFile& Add(const Facets& facets);

  // A group of one face for each surface, numbered from 1, and another group of their triangles.
  ModelFile& AddFaces(const std::vector<Surface>& faces, uint32_t group = 1,
                      uint32_t triangleGroup = 10);

  std::string Bytes() const;

 private:
  ModelFile& Block(std::string_view tag, const std::string& payload);

  std::string bytes_;
};

}  // namespace shapes
