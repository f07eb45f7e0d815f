#pragma once

#include <zxUtil/zxCoordinateSystem.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "input/zxiParameterError.h"
#include "input/zxiPoint.h"
#include "input/zxiValueRange.h"
#include "json/qdnNode.h"

// A converter turns one JSON value into a typed value, or refuses it with a zxiParameterError. It
// does not know the key: the getter that called it puts the name in.

[[noreturn]] void Refuse(zxiParameterError::Kind kind, const pvString& explanation);
void RequireArray(const qdnNode& value);

void ConvertDouble(const qdnNode& value, double& out);
// The integer converters cut a fraction off.
void ConvertInt64(const qdnNode& value, int64_t& out);
void ConvertInt(const qdnNode& value, int32_t& out);
void ConvertBool(const qdnNode& value, bool& out);
void ConvertString(const qdnNode& value, pvString& out);

void ConvertUIntArray(const qdnNode& value, std::vector<uint32_t>& out);
void ConvertDoubleArray(const qdnNode& value, std::vector<double>& out);
void ConvertDoubleArrayArray(const qdnNode& value, std::vector<std::vector<double>>& out);

void ConvertPoint3d(const qdnNode& value, zxiPoint3d& out);
void ConvertPoint3dArray(const qdnNode& value, std::vector<zxiPoint3d>& out);
// A point may have a third coordinate, which is dropped.
void ConvertPoint2dArray(const qdnNode& value, std::vector<zxiPoint2d>& out);

// The value is the 4x4 matrix that takes model coordinates to work-plane coordinates.
void ConvertWorkPlane(const qdnNode& value, cadcam::zxCoordinateSystem& out);

// The converter of an array whose elements `convert` reads. It stops at the first refused one.
template <class Converter>
auto ArrayOf(Converter convert) {
  return [convert]<class T>(const qdnNode& value, std::vector<T>& out) {
    RequireArray(value);
    out.clear();
    for (uint64_t i = 0, count = value.size(); i < count; ++i) {
      T element{};
      convert(value.get_at(i), element);
      out.push_back(std::move(element));
    }
  };
}

// The converter of a number that `convert` reads and that must lie in the range.
template <class Converter>
auto InRange(Converter convert, const zxiValueRange& range) {
  return [convert, range](const qdnNode& value, auto& out) {
    convert(value, out);
    if (!range.Contains(out)) Refuse(zxiParameterError::Kind::OutOfBounds, "Value out of bounds.");
  };
}
