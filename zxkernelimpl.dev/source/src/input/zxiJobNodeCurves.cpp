#include "input/zxiCurveConversions.h"
#include "input/zxiJobNodeForms.h"

namespace {

using Curves = std::vector<zxiCurvePtr>;

void RequireCurve(const zxiCurvePtr& curve) {
  if (curve.IsNull()) Refuse(zxiParameterError::Kind::WrongType, "Unable to create valid curve.");
}

void ConvertCurve2d(const qdnNode& value, zxiCurvePtr& out) {
  std::vector<zxiPoint2d> points;
  ConvertPoint2dArray(value, points);
  out = CreatePolylineCurve2d(points);
  RequireCurve(out);
}

void ConvertCurve3d(const qdnNode& value, zxiCurvePtr& out) {
  std::vector<zxiPoint3d> points;
  ConvertPoint3dArray(value, points);
  out = CreatePolylineCurve3d(points);
  RequireCurve(out);
}

}  // namespace

void zxiJobNode::ReadCurveArray2d(const char* key, Curves& out) const {
  Read(key, out, ArrayOf(ConvertCurve2d));
}

bool zxiJobNode::TryGetCurveArray2d(const char* key, Curves& out) const {
  return TryGet(key, out, ArrayOf(ConvertCurve2d));
}

Curves zxiJobNode::GetCurveArray2dOr(const char* key, const Curves& fallback) const {
  return GetOr(key, fallback, ArrayOf(ConvertCurve2d));
}

void zxiJobNode::ReadCurveArray3d(const char* key, Curves& out) const {
  Read(key, out, ArrayOf(ConvertCurve3d));
}

zxiExpected<Curves> zxiJobNode::GetCurveArray3dResult(const char* key) const {
  return GetResult<Curves>(key, ArrayOf(ConvertCurve3d));
}
