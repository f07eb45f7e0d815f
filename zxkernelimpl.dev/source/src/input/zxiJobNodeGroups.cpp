#include "input/zxiGroups.h"
#include "input/zxiJobNodeForms.h"

namespace {

void ConvertFaceGroup(const zxiJobNode& record, zxiFaceGroup& group) {
  record.ReadString(keys::kName, group.name);
  group.ids = record.GetUIntArray(keys::kIds);
}

void ConvertThicknessGroup(const zxiJobNode& record, zxiThicknessGroup& group) {
  const auto readIfPresent = [&](const char* key, std::optional<double>& out) {
    if (record.HasMember(key)) out = record.GetDouble(key);
  };
  record.ReadString(keys::kName, group.name);
  group.kind = GetMachineMode(keys::kMachineMode, record);
  readIfPresent(keys::kClearance, group.clearance);
  readIfPresent(keys::kRadialClearance, group.radialClearance);
  readIfPresent(keys::kAxialClearance, group.axialClearance);

  if (group.kind == MachineMode::Missing) {
    Refuse(zxiParameterError::Kind::Missing, "Machining mode is missing.");
  }
  if (group.kind == MachineMode::Unlisted) {
    Refuse(zxiParameterError::Kind::WrongType, "Unrecognised machining mode.");
  }
}

}  // namespace

template <class Converter>
auto zxiJobNode::RecordsOf(Converter convert) const {
  return ArrayOf([this, convert](const qdnNode& value, auto& record) {
    convert(ConvertObject(value), record);
  });
}

std::vector<zxiFaceGroup> zxiJobNode::GetFaceGroups(const char* key) const {
  return Get<std::vector<zxiFaceGroup>>(key, RecordsOf(ConvertFaceGroup));
}

std::vector<zxiFaceGroup> zxiJobNode::GetFaceGroupsOr(
    const char* key, const std::vector<zxiFaceGroup>& fallback) const {
  return GetOr(key, fallback, RecordsOf(ConvertFaceGroup));
}

std::vector<zxiThicknessGroup> zxiJobNode::GetThicknessGroups(const char* key) const {
  return Get<std::vector<zxiThicknessGroup>>(key, RecordsOf(ConvertThicknessGroup));
}

std::vector<zxiThicknessGroup> zxiJobNode::GetThicknessGroupsOr(
    const char* key, const std::vector<zxiThicknessGroup>& fallback) const {
  return GetOr(key, fallback, RecordsOf(ConvertThicknessGroup));
}
