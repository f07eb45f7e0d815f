/*
 * Turns JSON values into numbers, strings, points and work planes, and throws a zxiParameterError
 * when a value does not fit. Larger converters are built from smaller ones: a work plane is read
 * as rows, the rows as arrays of doubles, and the doubles through ReadScalar, so a bad element
 * deep inside ends the whole conversion.
 */
#include "input/zxiJobConverters.h"

#include <algorithm>
#include <limits>

#include "json/qdnException.h"

namespace {

using enum zxiParameterError::Kind;

// The accessor to call comes in as a member pointer, and T follows from its return type. Only the
// JSON layer's own exception is translated; anything else passes through.
template <class T>
T ReadScalar(const qdnNode& value, T (qdnNode::*read)() const, const char* explanation) {
  try {
    return (value.*read)();
  } catch (const qdnException&) {
    Refuse(WrongType, explanation);
  }
}

// Reads at 64 bits first so that the limits can be tested before narrowing. For uint32_t,
// 4294967296 is too high and -1 too low; a plain cast would wrap both.
template <class Integer>
Integer ReadInteger(const qdnNode& value, const char* explanationIfTooLow) {
  int64_t wide = 0;
  ConvertInt64(value, wide);
  if (wide > std::numeric_limits<Integer>::max()) {
    Refuse(OutOfBounds, "Positive integer value is too high for destination type");
  }
  if (wide < std::numeric_limits<Integer>::min()) Refuse(OutOfBounds, explanationIfTooLow);
  return static_cast<Integer>(wide);
}

void ConvertUInt(const qdnNode& value, uint32_t& out) {
  out = ReadInteger<uint32_t>(value, "Negative integer does not fit in unsigned type.");
}

// [1, 2, 9] gives (1, 2), but the third element must still be a number, because the array is
// converted before its size is tested.
void ConvertPoint2d(const qdnNode& value, zxiPoint2d& out) {
  std::vector<double> numbers;
  ConvertDoubleArray(value, numbers);
  if (numbers.size() != 2 && numbers.size() != 3) Refuse(WrongType, "Point is not 2d.");
  out = {numbers[0], numbers[1]};
}

}  // namespace

void Refuse(zxiParameterError::Kind kind, const pvString& explanation) {
  throw zxiParameterError(pvString(), kind, explanation);
}

void RequireArray(const qdnNode& value) {
  if (!value.is_array()) Refuse(WrongType, "Not an array.");
}

void ConvertDouble(const qdnNode& value, double& out) {
  out = ReadScalar(value, &qdnNode::get_double, "Not a number.");
}

void ConvertInt64(const qdnNode& value, int64_t& out) {
  out = ReadScalar(value, &qdnNode::get_int64, "Not an int.");
}

void ConvertInt(const qdnNode& value, int32_t& out) {
  out = ReadInteger<int32_t>(value, "Negative integer value does not fit in destination type.");
}

void ConvertBool(const qdnNode& value, bool& out) {
  out = ReadScalar(value, &qdnNode::get_bool, "Not a bool.");
}

void ConvertString(const qdnNode& value, pvString& out) {
  out = ReadScalar(value, &qdnNode::get_string, "Not a string.");
}

void ConvertUIntArray(const qdnNode& value, std::vector<uint32_t>& out) {
  ArrayOf(ConvertUInt)(value, out);
}

void ConvertDoubleArray(const qdnNode& value, std::vector<double>& out) {
  ArrayOf(ConvertDouble)(value, out);
}

void ConvertDoubleArrayArray(const qdnNode& value, std::vector<std::vector<double>>& out) {
  ArrayOf(ConvertDoubleArray)(value, out);
}

void ConvertPoint3d(const qdnNode& value, zxiPoint3d& out) {
  std::vector<double> numbers;
  ConvertDoubleArray(value, numbers);
  if (numbers.size() != 3) Refuse(WrongType, "Point is not 3d.");
  out = zxiPoint3d(numbers[0], numbers[1], numbers[2]);
}

void ConvertPoint3dArray(const qdnNode& value, std::vector<zxiPoint3d>& out) {
  ArrayOf(ConvertPoint3d)(value, out);
}

void ConvertPoint2dArray(const qdnNode& value, std::vector<zxiPoint2d>& out) {
  ArrayOf(ConvertPoint2d)(value, out);
}

void ConvertWorkPlane(const qdnNode& value, cadcam::zxCoordinateSystem& out) {
  std::vector<std::vector<double>> rows;
  ConvertDoubleArrayArray(value, rows);
  const auto hasFour = [](const auto& list) { return list.size() == 4; };
  // This must come before the lambdas below, which index the rows without checks.
  if (!hasFour(rows) || !std::ranges::all_of(rows, hasFour)) {
    Refuse(WrongType, "Workplane is not a 4x4 matrix.");
  }

  // A row is an axis and a translation t. The origin is the point that goes to zero: -(R^T t).
  const auto axis = [&](size_t i) { return zxiPoint3d(rows[i][0], rows[i][1], rows[i][2]); };
  // With axes (0,1,0), (-1,0,0), (0,0,1) and t = (5,0,0), the origin is (0,-5,0). The formula
  // relies on orthonormal axes, whose transpose is their inverse.
  const auto origin = [&](size_t j) {
    return -(rows[0][j] * rows[0][3] + rows[1][j] * rows[1][3] + rows[2][j] * rows[2][3]);
  };
  out.SetOrigin(zxiPoint3d(origin(0), origin(1), origin(2)));
  out.SetDirX(axis(0));
  out.SetDirY(axis(1));
  out.SetDirZ(axis(2));
  // The system can only be judged once origin and axes are set, so a refused matrix has already
  // changed out.
  if (!out.IsCoordinateSystemValid()) {
    Refuse(WrongType, "Matrix does not represent a valid coordinate system");
  }
}
