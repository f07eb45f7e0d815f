#pragma once

#include <gmock/gmock.h>
#include <zxUtil/zxArrays.h>

#include <cmath>
#include <vector>

// Geometry whose measures are known, and the means to check them.
namespace shapes {

// The exact circle about (x, y) at the height z, counter-clockwise from its rightmost point.
inline zxCurve Circle(double radius, const cadcam::zxPoint3d& centre = {}) {
  const double xs[] = {1, 1, 0, -1, -1, -1, 0, 1, 1}, ys[] = {0, 1, 1, 1, 0, -1, -1, -1, 0};
  std::vector<cadcam::zxControlPoint> net;
  for (int i = 0; i < 9; ++i)
    net.emplace_back(centre + cadcam::zxPoint3d(xs[i], ys[i], 0) * radius,
                     i % 2 ? std::sqrt(0.5) : 1);
  return {net, 2, {0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 4}};
}

inline zxCurvArray ArrayOf(const std::vector<zxCurve>& curves) {
  zxCurvArray array;
  for (const zxCurve& curve : curves) array.AddCurve(curve);
  return array;
}

struct Facet {
  // As long as the facet is large, by its winding.
  cadcam::zxPoint3d AreaVector() const { return Cross(b - a, c - a) / 2; }
  cadcam::zxPoint3d Centre() const { return (a + b + c) / 3; }
  // The places where a facet strays farthest from a surface, and its corners.
  std::vector<cadcam::zxPoint3d> Probes() const {
    return {a, b, c, Centre(), (a + b) / 2, (b + c) / 2, (c + a) / 2};
  }

  cadcam::zxPoint3d a, b, c, normal;
};

inline std::vector<Facet> FacetsOf(const cadcam::zxMesh& mesh) {
  std::vector<Facet> facets;
  for (const cadcam::zxTriangle& triangle : mesh.GetTriangles()) {
    const auto [i, j, k] = triangle.vertices;
    facets.push_back(
        {mesh.GetPoints()[i], mesh.GetPoints()[j], mesh.GetPoints()[k], triangle.normal});
  }
  return facets;
}

inline double AreaOf(const cadcam::zxMesh& mesh) {
  double area = 0;
  for (const Facet& facet : FacetsOf(mesh)) area += facet.AreaVector().Length();
  return area;
}

// Above 0 for a closed mesh that faces outwards.
inline double VolumeOf(const cadcam::zxMesh& mesh) {
  double volume = 0;
  for (const Facet& facet : FacetsOf(mesh)) volume += Dot(facet.a, facet.AreaVector()) / 3;
  return volume;
}

inline auto IsRefusedWith(const char* words) {
  return testing::ThrowsMessage<misc::zxException>(testing::HasSubstr(words));
}

}  // namespace shapes
