/*
 * Provides small value types for points and vectors, with the arithmetic that meshes, surfaces and
 * tool profiles build on. The operators return new values, and the compound forms are written in
 * terms of them. Only normalizing throws; other operations let NaN and infinity through, so code
 * that needs finite coordinates asks IsFinite.
 */
#pragma once

#include <zxUtil/zxException.h>

#include <cmath>

namespace cadcam {

template <class T>
struct zxTPoint2d {
  constexpr zxTPoint2d() = default;
  constexpr zxTPoint2d(T xValue, T yValue) : x(xValue), y(yValue) {}

  friend bool operator==(const zxTPoint2d&, const zxTPoint2d&) = default;

  T x{}, y{};
};

// A point or a vector in space.
template <class T>
struct zxTPoint3d {
  using Point = zxTPoint3d;

  constexpr zxTPoint3d() = default;
  constexpr zxTPoint3d(T xValue, T yValue, T zValue) : x(xValue), y(yValue), z(zValue) {}

  bool IsFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }
  // Dot is declared further down, but is found when the template is instantiated, through the
  // namespace of its arguments.
  T SquaredLength() const { return Dot(*this, *this); }
  T Length() const { return std::sqrt(SquaredLength()); }

  // Both throw for a vector that has no direction.
  void Normalize() { *this = Normalized(); }
  Point Normalized() const {
    // hypot avoids squaring out of range: (1e200, 0, 0) has length 1e200 here, though its square
    // overflows a double.
    const T length = std::hypot(x, y, z);
    // An infinite vector has a length above 0, so the length test alone would let it through and
    // the division would produce NaN.
    misc::Require(IsFinite() && length > 0, "Cannot normalize a null or non-finite vector.");
    return *this / length;
  }

  Point& operator+=(const Point& other) { return *this = *this + other; }
  Point& operator-=(const Point& other) { return *this = *this - other; }

  // Compares exactly, without a tolerance. A NaN coordinate makes a point unequal even to itself,
  // while 0 and -0 are equal.
  friend bool operator==(const Point&, const Point&) = default;
  friend Point operator+(const Point& a, const Point& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
  }
  friend Point operator-(const Point& a, const Point& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
  }
  friend Point operator-(const Point& a) { return {-a.x, -a.y, -a.z}; }
  friend Point operator*(const Point& a, T s) { return {a.x * s, a.y * s, a.z * s}; }
  friend Point operator*(T s, const Point& a) { return a * s; }
  friend Point operator/(const Point& a, T s) { return {a.x / s, a.y / s, a.z / s}; }

  // Zero by default, so Point() is the null vector.
  T x{}, y{}, z{};
};

template <class T>
T Dot(const zxTPoint3d<T>& a, const zxTPoint3d<T>& b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}

// The order matters: x cross y is z, and y cross x is -z. Parallel vectors give a null vector.
template <class T>
zxTPoint3d<T> Cross(const zxTPoint3d<T>& a, const zxTPoint3d<T>& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// Throws when the vectors are parallel or one is null, because their cross product then has no
// direction.
template <class T>
zxTPoint3d<T> UnitCross(const zxTPoint3d<T>& a, const zxTPoint3d<T>& b) {
  return Cross(a, b).Normalized();
}

template <class T>
T Distance(const zxTPoint3d<T>& a, const zxTPoint3d<T>& b) {
  return (a - b).Length();
}

using zxPoint2d = zxTPoint2d<double>;
using zxPoint3d = zxTPoint3d<double>;

}  // namespace cadcam
