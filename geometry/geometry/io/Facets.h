#pragma once

#include <array>
#include <cstdint>

namespace Vexal {

template <class T>
struct Vector3 {
  T x, y, z;

  bool operator==(const Vector3&) const = default;

  friend Vector3 operator-(const Vector3& a, const Vector3& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
  }
  friend Vector3 operator*(const Vector3& a, T factor) {
    return {a.x * factor, a.y * factor, a.z * factor};
  }
  friend T dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  friend Vector3 cross(const Vector3& a, const Vector3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
};

template <class To, class From>
Vector3<To> convert(const Vector3<From>& v) {
  return {static_cast<To>(v.x), static_cast<To>(v.y), static_cast<To>(v.z)};
}

template <class T>
struct Corner {
  Vector3<T> normal;
  Vector3<T> position;

  bool operator==(const Corner&) const = default;
};

using Vertex = Vector3<float>;
using IndexTriple = std::array<uint16_t, 3>;
using Facet = std::array<Vertex, 3>;
using FacetWithNormals = std::array<Corner<float>, 3>;
using DoubleFacetWithNormals = std::array<Corner<double>, 3>;

struct ColorFacet {
  uint32_t color;
  FacetWithNormals corners;
};

struct DoubleColorFacet {
  uint32_t color;
  DoubleFacetWithNormals corners;
};

}  // namespace Vexal
