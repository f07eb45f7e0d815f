#include "job/zxiToolParts.h"

#include <algorithm>

#include "report/zxaMessageReporter.h"

namespace {

using Profile = std::vector<zxiProfilePoint>;
using ToolHelper = cadcam::zxToolHelper<double>;

constexpr auto kUnits = measures::zxUnitsFactory::Units::Metric;

double ReadShaftLength(const zxiJobNode& tool, std::optional<double> startLength) {
  const double start = startLength ? *startLength : tool.GetDouble(keys::kShoulderLength);
  return std::max(tool.GetDouble(keys::kBodyLength) - start, 0.0);
}

// Makes a rising profile end exactly at the length.
Profile FitToLength(const Profile& profile, double length) {
  Profile fitted;
  zxiProfilePoint previous{0.0, 0.0};
  for (const zxiProfilePoint& point : profile) {
    if (point.height > length) {
      const double growth = (point.width - previous.width) * (length - previous.height) /
                            (point.height - previous.height);
      fitted.push_back({length, previous.width + growth});
      return fitted;
    }
    fitted.push_back(point);
    previous = point;
  }
  if (length > previous.height) fitted.push_back({length, previous.width});
  return fitted;
}

// The job gives the height first, the engine takes it second.
std::vector<cadcam::zxTPoint2d<double>> ToEnginePoints(const Profile& profile) {
  std::vector<cadcam::zxTPoint2d<double>> points;
  points.reserve(profile.size());
  for (const zxiProfilePoint& point : profile) points.emplace_back(point.width, point.height);
  return points;
}

}  // namespace

Profile ReadToolProfilePoints(const zxiJobNode& tool, const char* key,
                              const zxaMessageReporter* reporter) {
  if (!tool.HasMember(key)) return {};
  const qdnNode points = tool.GetNode().get_field(key);
  if (!points.is_array()) reporter->Fail(kErrorGeneral, "Expected points node to be an array");

  Profile profile;
  for (uint64_t i = 0; i < points.size(); ++i) {
    const qdnNode point = points.get_at(i);
    if (!point.is_array() || point.size() != 2) {
      reporter->Fail(kErrorGeneral, "Expected point node to be an array with two values");
    }
    profile.push_back({point.get_at(0).get_double(), point.get_at(1).get_double()});
  }
  return profile;
}

std::optional<zxiShoulderExtender> ReadShoulderDefinitionExtender(const zxiJobNode& tool) {
  if (!tool.HasMember(keys::kShoulderDiameter) || !tool.HasMember(keys::kFluteLength)) {
    return std::nullopt;
  }
  const double diameter = tool.GetDouble(keys::kShoulderDiameter);
  return zxiShoulderExtender(diameter, tool.GetDouble(keys::kFluteLength), kUnits);
}

cadcam::zxArborDefinition<double> BuildToolArbor(const zxiJobNode& tool,
                                                 const zxaMessageReporter* reporter,
                                                 std::optional<double> startLength) {
  const Profile profile = ReadToolProfilePoints(tool, keys::kShaft, reporter);
  if (profile.empty()) {
    const double diameter = tool.GetDouble(keys::kShaftDiameter);
    return ToolHelper::CreateArborAsCylinder(diameter, ReadShaftLength(tool, startLength), kUnits);
  }
  const auto points = ToEnginePoints(FitToLength(profile, ReadShaftLength(tool, startLength)));
  return ToolHelper::CreateArborFromPoints(points.data(), static_cast<int32_t>(points.size()),
                                           kUnits);
}

cadcam::zxHolderDefinition<double> BuildToolHolder(const zxiJobNode& tool,
                                                   const zxaMessageReporter* reporter) {
  const auto points = ToEnginePoints(ReadToolProfilePoints(tool, keys::kHolder, reporter));
  return ToolHelper::CreateHolderFromPoints(points.data(), static_cast<int32_t>(points.size()),
                                            kUnits);
}
