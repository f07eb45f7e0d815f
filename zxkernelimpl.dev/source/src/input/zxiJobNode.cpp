/*
 * Gives typed access to the members of one JSON object. Nearly every getter is a single line that
 * joins a form, which decides what happens on failure, with a converter, which decides what is a
 * valid value. The forms are templates from zxiJobNodeForms.h, which has to be included here so
 * that they can be instantiated. A new getter should reuse an existing form and converter, so that
 * errors and warnings stay the same across types.
 */
#include "input/zxiJobNode.h"

#include "input/zxiJobNodeForms.h"
#include "report/zxaMessageReporter.h"
#include "zxaPlatform.h"

// The platform and the reporter are kept as plain pointers and are not owned, so both must outlive
// the view, its copies and the views made from it.
zxiJobNode::zxiJobNode(const qdnNode& node, zxaPlatform* platform, zxaMessageReporter* reporter)
    : node_(node), platform_(platform), reporter_(reporter) {}

// Asks only whether the field is there and runs no converter, so true does not promise that a
// typed getter will accept the value.
bool zxiJobNode::HasMember(const char* key) const { return node_.has_field(key); }

void zxiJobNode::ReadDouble(const char* key, double& out) const { Read(key, out, ConvertDouble); }

double zxiJobNode::GetDouble(const char* key) const { return Get<double>(key, ConvertDouble); }

zxiExpected<double> zxiJobNode::GetDoubleResult(const char* key) const {
  return GetResult<double>(key, ConvertDouble);
}

double zxiJobNode::GetDoubleOr(const char* key, double fallback) const {
  return GetOr(key, fallback, ConvertDouble);
}

std::optional<double> zxiJobNode::TryGetDouble(const char* key) const {
  return TryGet<double>(key, ConvertDouble);
}

// The warning comes from TryGetDouble; by the time the fallback is chosen, only the empty optional
// is left and the reason is gone.
double zxiJobNode::TryGetDoubleOr(const char* key, double fallback) const {
  return TryGetDouble(key).value_or(fallback);
}

bool zxiJobNode::TryGetDouble(const char* key, double& out) const {
  return TryGet(key, out, ConvertDouble);
}

// Does a full conversion and drops the result, so a member of the wrong type counts as no value,
// and the user is not warned.
bool zxiJobNode::HasDoubleValue(const char* key) const { return GetDoubleResult(key).HasValue(); }

// InRange lets ConvertDouble fill out before it tests the range. With a range of 0 to 1, a job
// value of 7 throws and leaves 7 in out.
void zxiJobNode::ReadDoubleInRange(const char* key, const zxiValueRange& range, double& out) const {
  Read(key, out, InRange(ConvertDouble, range));
}

double zxiJobNode::GetDoubleInRange(const char* key, const zxiValueRange& range) const {
  return Get<double>(key, InRange(ConvertDouble, range));
}

zxiExpected<double> zxiJobNode::GetDoubleInRangeResult(const char* key,
                                                       const zxiValueRange& range) const {
  return GetResult<double>(key, InRange(ConvertDouble, range));
}

double zxiJobNode::GetDoubleInRangeOr(const char* key, const zxiValueRange& range,
                                      double fallback) const {
  return GetOr(key, fallback, InRange(ConvertDouble, range));
}

std::optional<double> zxiJobNode::TryGetDoubleInRange(const char* key,
                                                      const zxiValueRange& range) const {
  return TryGet<double>(key, InRange(ConvertDouble, range));
}

// The fallback is returned as it stands and is not tested against the range, so a caller may pass
// a value outside it as a marker.
double zxiJobNode::TryGetDoubleInRangeOr(const char* key, const zxiValueRange& range,
                                         double fallback) const {
  return TryGetDoubleInRange(key, range).value_or(fallback);
}

bool zxiJobNode::TryGetDoubleInRange(const char* key, const zxiValueRange& range,
                                     double& out) const {
  return TryGet(key, out, InRange(ConvertDouble, range));
}

zxiExpected<int32_t> zxiJobNode::GetIntResult(const char* key) const {
  return GetResult<int32_t>(key, ConvertInt);
}

int32_t zxiJobNode::GetIntOr(const char* key, int32_t fallback) const {
  return GetOr(key, fallback, ConvertInt);
}

std::optional<int32_t> zxiJobNode::TryGetInt(const char* key) const {
  return TryGet<int32_t>(key, ConvertInt);
}

bool zxiJobNode::TryGetInt(const char* key, int32_t& out) const {
  return TryGet(key, out, ConvertInt);
}

// ConvertInt runs before the range test, so 3000000000 is refused for not fitting in 32 bits and
// never reaches the range.
void zxiJobNode::ReadIntInRange(const char* key, const zxiValueRange& range, int32_t& out) const {
  Read(key, out, InRange(ConvertInt, range));
}

zxiExpected<int32_t> zxiJobNode::GetIntInRangeResult(const char* key,
                                                     const zxiValueRange& range) const {
  return GetResult<int32_t>(key, InRange(ConvertInt, range));
}

std::optional<int32_t> zxiJobNode::TryGetIntInRange(const char* key,
                                                    const zxiValueRange& range) const {
  return TryGet<int32_t>(key, InRange(ConvertInt, range));
}

bool zxiJobNode::TryGetIntInRange(const char* key, const zxiValueRange& range, int32_t& out) const {
  return TryGet(key, out, InRange(ConvertInt, range));
}

void zxiJobNode::ReadBool(const char* key, bool& out) const { Read(key, out, ConvertBool); }

zxiExpected<bool> zxiJobNode::GetBoolResult(const char* key) const {
  return GetResult<bool>(key, ConvertBool);
}

bool zxiJobNode::GetBoolOr(const char* key, bool fallback) const {
  return GetOr(key, fallback, ConvertBool);
}

std::optional<bool> zxiJobNode::TryGetBool(const char* key) const {
  return TryGet<bool>(key, ConvertBool);
}

// An explicit false in the job is a value like any other and wins over a fallback of true.
bool zxiJobNode::TryGetBoolOr(const char* key, bool fallback) const {
  return TryGetBool(key).value_or(fallback);
}

bool zxiJobNode::TryGetBool(const char* key, bool& out) const {
  return TryGet(key, out, ConvertBool);
}

// A missing member and one that is not a bool both end as false without a warning. Use
// TryGetBoolOr where the user should hear about it.
bool zxiJobNode::GetFlag(const char* key) const { return GetBoolOr(key, false); }

void zxiJobNode::ReadString(const char* key, pvString& out) const { Read(key, out, ConvertString); }

zxiExpected<pvString> zxiJobNode::GetStringResult(const char* key) const {
  return GetResult<pvString>(key, ConvertString);
}

pvString zxiJobNode::GetStringOr(const char* key, const pvString& fallback) const {
  return GetOr(key, fallback, ConvertString);
}

// Elements are converted in order and added one by one, so if the third is refused, out holds the
// first two when the error is thrown.
void zxiJobNode::ReadStringArray(const char* key, std::vector<pvString>& out) const {
  Read(key, out, ArrayOf(ConvertString));
}

std::vector<pvString> zxiJobNode::GetStringArray(const char* key) const {
  return Get<std::vector<pvString>>(key, ArrayOf(ConvertString));
}

// The list is taken whole or not at all: one element that is not a string gives the fallback
// instead of the elements that were good.
std::vector<pvString> zxiJobNode::GetStringArrayOr(const char* key,
                                                   const std::vector<pvString>& fallback) const {
  return GetOr(key, fallback, ArrayOf(ConvertString));
}

// One negative element, or one above 4294967295, refuses the whole array.
std::vector<uint32_t> zxiJobNode::GetUIntArray(const char* key) const {
  return Get<std::vector<uint32_t>>(key, ConvertUIntArray);
}

void zxiJobNode::ReadPoint3d(const char* key, zxiPoint3d& out) const {
  Read(key, out, ConvertPoint3d);
}

zxiPoint3d zxiJobNode::GetPoint3d(const char* key) const {
  return Get<zxiPoint3d>(key, ConvertPoint3d);
}

std::optional<zxiPoint3d> zxiJobNode::TryGetPoint3d(const char* key) const {
  return TryGet<zxiPoint3d>(key, ConvertPoint3d);
}

bool zxiJobNode::TryGetPoint3d(const char* key, zxiPoint3d& out) const {
  return TryGet(key, out, ConvertPoint3d);
}

void zxiJobNode::ReadPoint3dArray(const char* key, std::vector<zxiPoint3d>& out) const {
  Read(key, out, ConvertPoint3dArray);
}

std::vector<zxiPoint3d> zxiJobNode::GetPoint3dArrayOr(
    const char* key, const std::vector<zxiPoint3d>& fallback) const {
  return GetOr(key, fallback, ConvertPoint3dArray);
}

// ConvertWorkPlane sets the origin and axes before it checks them, so after an exception out may
// hold an invalid system and must not be used.
void zxiJobNode::ReadWorkPlane(const char* key, cadcam::zxCoordinateSystem& out) const {
  Read(key, out, ConvertWorkPlane);
}

bool zxiJobNode::TryGetWorkPlane(const char* key, cadcam::zxCoordinateSystem& out) const {
  return TryGet(key, out, ConvertWorkPlane);
}

// Every element must be an object. The views made before a refused one stay in out, as with the
// other array readers.
void zxiJobNode::ReadObjectArray(const char* key, std::vector<zxiJobNode>& out) const {
  // Not ArrayOf: there is no empty view for a converter to fill.
  Read(key, out, [this](const qdnNode& value, std::vector<zxiJobNode>& views) {
    RequireArray(value);
    views.clear();
    for (uint64_t i = 0; i < value.size(); ++i) views.push_back(ConvertObject(value.get_at(i)));
  });
}

// Fills a local list, so if ReadObjectArray throws, the caller never sees a partly filled one. An
// empty array gives an empty list and no error.
std::vector<zxiJobNode> zxiJobNode::GetObjectArray(const char* key) const {
  std::vector<zxiJobNode> views;
  ReadObjectArray(key, views);
  return views;
}

// The new view takes over this one's platform and reporter, so warnings about nested objects reach
// the same reporter. The type is checked here because the getters of a view on something else
// would throw the JSON layer's exception instead of a zxiParameterError.
zxiJobNode zxiJobNode::ConvertObject(const qdnNode& value) const {
  if (!value.is_object()) Refuse(zxiParameterError::Kind::WrongType, L"Not an object.");
  return {value, platform_, reporter_};
}

// Keys are narrow strings while error texts use pvString, so the platform does the conversion.
pvString zxiJobNode::ParameterName(const char* key) const {
  return platform_->FromMBString(pvMBString(key));
}

// Passes on only the error's message, so whatever the user needs to find the value, such as the
// parameter name, must be in the error before this call.
void zxiJobNode::Warn(const zxiParameterError& error) const {
  reporter_->OnWarning(error.GetMessage());
}
