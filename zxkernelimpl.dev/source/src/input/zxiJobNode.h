#pragma once

#include <zxUtil/zxCoordinateSystem.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "input/zxiExpected.h"
#include "input/zxiJobKeys.h"
#include "input/zxiPoint.h"
#include "input/zxiValueRange.h"
#include "json/qdnNode.h"
#include "text/pvString.h"

class zxaMessageReporter;
class zxaPlatform;
class zxiCurvePtr;
struct zxiFaceGroup;
struct zxiThicknessGroup;

// A cheap view of one object of the job file, with typed and validated access to its members. The
// forms of a getter differ only in what becomes of a value that is missing or refused:
//
//   ReadX(key, out), GetX(key)   throws the zxiParameterError
//   GetXResult(key)              returns it in place of the value
//   GetXOr(key, fallback)        silently gives the fallback
//   TryGetX(key)                 warns the user and gives nothing
//   TryGetXOr(key, fallback)     warns the user and gives the fallback
//   TryGetX(key, out)            warns the user and gives false
//
// The forms with an output write it before they validate it: after a failure it may hold the
// refused value, so it is no place for a default. The other forms never let such a value out.
// On a node that is not an object, every form throws the JSON layer's exception.
class zxiJobNode {
 public:
  zxiJobNode(const qdnNode& node, zxaPlatform* platform, zxaMessageReporter* reporter);

  qdnNode GetNode() const { return node_; }
  bool HasMember(const char* key) const;

  void ReadDouble(const char* key, double& out) const;
  double GetDouble(const char* key) const;
  zxiExpected<double> GetDoubleResult(const char* key) const;
  double GetDoubleOr(const char* key, double fallback) const;
  std::optional<double> TryGetDouble(const char* key) const;
  double TryGetDoubleOr(const char* key, double fallback) const;
  bool TryGetDouble(const char* key, double& out) const;
  bool HasDoubleValue(const char* key) const;

  void ReadDoubleInRange(const char* key, const zxiValueRange& range, double& out) const;
  double GetDoubleInRange(const char* key, const zxiValueRange& range) const;
  zxiExpected<double> GetDoubleInRangeResult(const char* key, const zxiValueRange& range) const;
  double GetDoubleInRangeOr(const char* key, const zxiValueRange& range, double fallback) const;
  std::optional<double> TryGetDoubleInRange(const char* key, const zxiValueRange& range) const;
  double TryGetDoubleInRangeOr(const char* key, const zxiValueRange& range, double fallback) const;
  bool TryGetDoubleInRange(const char* key, const zxiValueRange& range, double& out) const;

  zxiExpected<int32_t> GetIntResult(const char* key) const;
  int32_t GetIntOr(const char* key, int32_t fallback) const;
  std::optional<int32_t> TryGetInt(const char* key) const;
  bool TryGetInt(const char* key, int32_t& out) const;

  void ReadIntInRange(const char* key, const zxiValueRange& range, int32_t& out) const;
  zxiExpected<int32_t> GetIntInRangeResult(const char* key, const zxiValueRange& range) const;
  std::optional<int32_t> TryGetIntInRange(const char* key, const zxiValueRange& range) const;
  bool TryGetIntInRange(const char* key, const zxiValueRange& range, int32_t& out) const;

  void ReadBool(const char* key, bool& out) const;
  zxiExpected<bool> GetBoolResult(const char* key) const;
  bool GetBoolOr(const char* key, bool fallback) const;
  std::optional<bool> TryGetBool(const char* key) const;
  bool TryGetBoolOr(const char* key, bool fallback) const;
  bool TryGetBool(const char* key, bool& out) const;
  // True only for a member that holds true.
  bool GetFlag(const char* key) const;

  void ReadString(const char* key, pvString& out) const;
  zxiExpected<pvString> GetStringResult(const char* key) const;
  pvString GetStringOr(const char* key, const pvString& fallback) const;

  void ReadStringArray(const char* key, std::vector<pvString>& out) const;
  std::vector<pvString> GetStringArray(const char* key) const;
  std::vector<pvString> GetStringArrayOr(const char* key,
                                         const std::vector<pvString>& fallback) const;

  std::vector<uint32_t> GetUIntArray(const char* key) const;

  void ReadPoint3d(const char* key, zxiPoint3d& out) const;
  zxiPoint3d GetPoint3d(const char* key) const;
  std::optional<zxiPoint3d> TryGetPoint3d(const char* key) const;
  bool TryGetPoint3d(const char* key, zxiPoint3d& out) const;

  void ReadPoint3dArray(const char* key, std::vector<zxiPoint3d>& out) const;
  std::vector<zxiPoint3d> GetPoint3dArrayOr(const char* key,
                                            const std::vector<zxiPoint3d>& fallback) const;

  void ReadWorkPlane(const char* key, cadcam::zxCoordinateSystem& out) const;
  bool TryGetWorkPlane(const char* key, cadcam::zxCoordinateSystem& out) const;

  void ReadObjectArray(const char* key, std::vector<zxiJobNode>& out) const;
  std::vector<zxiJobNode> GetObjectArray(const char* key) const;

  void ReadCurveArray2d(const char* key, std::vector<zxiCurvePtr>& out) const;
  bool TryGetCurveArray2d(const char* key, std::vector<zxiCurvePtr>& out) const;
  std::vector<zxiCurvePtr> GetCurveArray2dOr(const char* key,
                                             const std::vector<zxiCurvePtr>& fallback) const;

  void ReadCurveArray3d(const char* key, std::vector<zxiCurvePtr>& out) const;
  zxiExpected<std::vector<zxiCurvePtr>> GetCurveArray3dResult(const char* key) const;

  std::vector<zxiFaceGroup> GetFaceGroups(const char* key) const;
  std::vector<zxiFaceGroup> GetFaceGroupsOr(const char* key,
                                            const std::vector<zxiFaceGroup>& fallback) const;

  std::vector<zxiThicknessGroup> GetThicknessGroups(const char* key) const;
  std::vector<zxiThicknessGroup> GetThicknessGroupsOr(
      const char* key, const std::vector<zxiThicknessGroup>& fallback) const;

 private:
  // The forms, over any converter (zxiJobConverters.h); defined in zxiJobNodeForms.h.
  template <class T, class Converter>
  void Read(const char* key, T& out, Converter convert) const;
  template <class T, class Converter>
  T Get(const char* key, Converter convert) const;
  template <class T, class Converter>
  zxiExpected<T> GetResult(const char* key, Converter convert) const;
  template <class T, class Converter>
  T GetOr(const char* key, const T& fallback, Converter convert) const;
  template <class T, class Converter>
  bool TryGet(const char* key, T& out, Converter convert) const;
  template <class T, class Converter>
  std::optional<T> TryGet(const char* key, Converter convert) const;

  // The converter of an array of objects, each of which `convert` reads through a view.
  template <class Converter>
  auto RecordsOf(Converter convert) const;
  // A view of a value that must be an object.
  zxiJobNode ConvertObject(const qdnNode& value) const;
  pvString ParameterName(const char* key) const;
  void Warn(const zxiParameterError& error) const;

  qdnNode node_;
  zxaPlatform* platform_;
  zxaMessageReporter* reporter_;
};
