#include "job/zxiToolBuilder.h"

#include <zxUtil/zxMathDef.h>

#include <algorithm>
#include <cmath>

#include "job/zxiJob.h"
#include "job/zxiToolParts.h"
#include "report/zxaMessageReporter.h"

// Dimensions are read one statement at a time: the order decides which of several bad keys the
// user is told about, and the order of evaluating arguments is the compiler's to choose.

namespace {

constexpr auto kUnits = measures::zxUnitsFactory::Units::Metric;
constexpr double kTolerance = 1e-12;
constexpr double kRadiansPerDegree = 0.017453292519943295;

ToolKind KindOfWord(const pvString& word) {
  if (word == "lollipop") return ToolKind::Lollipop;
  if (word == "chamfer") return ToolKind::Chamfer;
  if (word == "circle segment barrel") return ToolKind::CircleSegmentBarrel;
  if (word == "circle segment lens") return ToolKind::CircleSegmentLens;
  if (word == "circle segment oval") return ToolKind::CircleSegmentOval;
  if (word == "circle segment taper") return ToolKind::CircleSegmentTaper;
  return ToolKind::Unknown;
}

ToolKind KindOfDimensions(const zxiJobNode& tool) {
  for (const char* key : {keys::kCutterDiameter, keys::kCornerRadius, keys::kTaperAngle}) {
    if (!tool.HasMember(key)) return ToolKind::Unknown;
  }
  const double diameter = tool.GetDouble(keys::kCutterDiameter);
  const double cornerRadius = tool.GetDouble(keys::kCornerRadius);
  if (tool.GetDouble(keys::kTaperAngle) != 0.0) return ToolKind::TaperMill;
  if (cornerRadius == 0.0) return ToolKind::EndMill;
  if (std::abs(cornerRadius - 0.5 * diameter) <= kTolerance) return ToolKind::SphereMill;
  return ToolKind::BullMill;
}

// A corner is full when its radius leaves no flat at the tip.
cadcam::zxCornerRadiusType ClassifyCorner(double cornerRadius, double tipDiameter,
                                          double taperAngle) {
  if (cornerRadius <= kTolerance) return cadcam::zxCornerRadiusType::None;
  const double fullRadius =
      0.5 * tipDiameter / mathdef::Tan((45.0 - 0.5 * taperAngle) * kRadiansPerDegree);
  return cornerRadius >= fullRadius - kTolerance ? cadcam::zxCornerRadiusType::Full
                                                 : cadcam::zxCornerRadiusType::Corner;
}

double ReadNeckDiameter(const zxiJobNode& tool) {
  const double shaftDiameter = tool.GetDouble(keys::kShaftDiameter);
  return tool.HasMember(keys::kShoulderDiameter) ? tool.GetDouble(keys::kShoulderDiameter)
                                                 : shaftDiameter;
}

struct Mounting {
  cadcam::zxArborDefinition<double> arbor;
  cadcam::zxHolderDefinition<double> holder;
};

Mounting BuildMounting(const ToolBuildContext& context,
                       std::optional<double> shaftStart = std::nullopt) {
  const zxiJobNode tool = context.job->GetParameters();
  return {BuildToolArbor(tool, context.reporter, shaftStart),
          BuildToolHolder(tool, context.reporter)};
}

template <class Tool, class... Arguments>
void SetTool(zxGeoLib& geoLib, const Arguments&... arguments) {
  geoLib.SetToolInfo(misc::MakeAutoPointer<Tool>(arguments..., kUnits));
}

// The extender, when there is one, is the tool's last argument before the units.
template <class Tool, class... Arguments>
void SetExtendedTool(zxGeoLib& geoLib, const std::optional<zxiShoulderExtender>& extender,
                     const Arguments&... arguments) {
  if (extender) {
    SetTool<Tool>(geoLib, arguments..., *extender);
  } else {
    SetTool<Tool>(geoLib, arguments...);
  }
}

template <class Tool>
void BuildPlainMill(const ToolBuildContext& context, zxGeoLib& geoLib) {
  const zxiJobNode tool = context.job->GetParameters();
  const double diameter = tool.GetDouble(keys::kCutterDiameter);
  const double fluteLength = tool.GetDouble(keys::kFluteLength);
  const double shoulderLength = tool.GetDouble(keys::kShoulderLength);
  const auto extender = ReadShoulderDefinitionExtender(tool);
  const auto [arbor, holder] = BuildMounting(context);
  SetExtendedTool<Tool>(geoLib, extender, diameter, holder, shoulderLength, fluteLength, arbor);
}

constexpr auto BuildEndMill = BuildPlainMill<cadcam::zxEndMill>;
constexpr auto BuildSphereMill = BuildPlainMill<cadcam::zxSphereMill>;

void BuildBullMill(const ToolBuildContext& context, zxGeoLib& geoLib) {
  const zxiJobNode tool = context.job->GetParameters();
  const double diameter = tool.GetDouble(keys::kCutterDiameter);
  const double fluteLength = tool.GetDouble(keys::kFluteLength);
  const double shoulderLength = tool.GetDouble(keys::kShoulderLength);
  const double cornerRadius = tool.GetDouble(keys::kCornerRadius);
  const auto extender = ReadShoulderDefinitionExtender(tool);
  const auto [arbor, holder] = BuildMounting(context);
  SetExtendedTool<cadcam::zxBullMill>(geoLib, extender, diameter, holder, shoulderLength,
                                      fluteLength, arbor, cornerRadius);
}

// The job measures a taper mill where its flank would meet the tip plane; the engine measures it
// across the circles of its rounded corner.
double EngineTaperDiameter(const ToolBuildContext& context, double diameter, double cornerRadius,
                           double taperAngle) {
  const double slope = (90.0 - taperAngle) * kRadiansPerDegree;
  const double tangent = std::tan(slope);
  if (tangent <= 0.0) context.reporter->Fail(kErrorGeneral, "tan(90 - taperAngle) must be > 0.");
  const double setback =
      cornerRadius * std::sin(slope) - cornerRadius * (1.0 - std::cos(slope)) / tangent;
  return 2.0 * (0.5 * diameter - setback + cornerRadius);
}

void BuildTaperMill(const ToolBuildContext& context, zxGeoLib& geoLib) {
  const zxiJobNode tool = context.job->GetParameters();
  const double diameter = tool.GetDouble(keys::kCutterDiameter);
  const double fluteLength = tool.GetDouble(keys::kFluteLength);
  const double shoulderLength = tool.GetDouble(keys::kShoulderLength);
  const double cornerRadius = tool.GetDouble(keys::kCornerRadius);
  const double taperAngle = tool.GetDouble(keys::kTaperAngle);
  const double engineDiameter = EngineTaperDiameter(context, diameter, cornerRadius, taperAngle);
  const auto extender = ReadShoulderDefinitionExtender(tool);
  const auto [arbor, holder] = BuildMounting(context);
  SetExtendedTool<cadcam::zxTaperMill>(geoLib, extender, engineDiameter, holder, shoulderLength,
                                       fluteLength, arbor, cornerRadius, taperAngle,
                                       ClassifyCorner(cornerRadius, diameter, taperAngle));
}

void BuildLolMill(const ToolBuildContext& context, zxGeoLib& geoLib) {
  const zxiJobNode tool = context.job->GetParameters();
  const double diameter = tool.GetDouble(keys::kCutterDiameter);
  double fluteLength = tool.GetDouble(keys::kFluteLength);
  double shoulderLength = tool.GetDouble(keys::kShoulderLength);
  const double neckDiameter = std::min(ReadNeckDiameter(tool), diameter);

  // Neither the flutes nor the shoulder may end before the ball meets the neck.
  const double radius = 0.5 * diameter;
  const double neckRadius = 0.5 * neckDiameter;
  const double ballHeight = radius + std::sqrt(radius * radius - neckRadius * neckRadius);
  fluteLength = std::max(fluteLength, ballHeight);
  shoulderLength = std::max(shoulderLength, ballHeight);

  const auto extender = ReadShoulderDefinitionExtender(tool);
  const auto [arbor, holder] = BuildMounting(context, shoulderLength);
  SetExtendedTool<cadcam::zxLolMill>(geoLib, extender, diameter, holder, shoulderLength,
                                     fluteLength, arbor, neckDiameter);
}

void BuildChamferMill(const ToolBuildContext& context, zxGeoLib& geoLib) {
  const zxiJobNode tool = context.job->GetParameters();
  const double tipDiameter = tool.GetDouble(keys::kTipDiameter);
  const double diameter = tool.GetDouble(keys::kCutterDiameter);
  const double fluteLength = tool.GetDouble(keys::kFluteLength);
  const double shoulderLength = tool.GetDouble(keys::kShoulderLength);
  tool.GetDouble(keys::kShaftDiameter);  // Required even where a profile gives the shaft.
  const double taperAngle = tool.GetDouble(keys::kTaperAngle);
  const double cornerRadius = tool.GetDoubleOr(keys::kCornerRadius, 0.0);
  const auto extender = ReadShoulderDefinitionExtender(tool);
  const auto [arbor, holder] = BuildMounting(context);
  SetExtendedTool<cadcam::zxChamferMill>(geoLib, extender, tipDiameter, holder, shoulderLength,
                                         fluteLength, arbor, cornerRadius, taperAngle, diameter,
                                         ClassifyCorner(cornerRadius, tipDiameter, taperAngle));
}

void BuildBarrelBarrSecMill(const ToolBuildContext& context, zxGeoLib& geoLib) {
  const zxiJobNode tool = context.job->GetParameters();
  const double upperRadius = tool.GetDouble(keys::kUpperRadius);
  const double profileRadius = tool.GetDouble(keys::kProfileRadius);
  const double lowerRadius = tool.GetDouble(keys::kLowerRadius);
  const double diameter = tool.GetDouble(keys::kCutterDiameter);
  const double axialDistance = tool.GetDouble(keys::kAxialDistance);
  const double shoulderLength = tool.GetDouble(keys::kShoulderLength);
  const double fluteLength = tool.GetDouble(keys::kFluteLength);
  const double neckDiameter = ReadNeckDiameter(tool);
  const auto [arbor, holder] = BuildMounting(context);
  SetTool<cadcam::zxBarrelBarrSecMill>(geoLib, neckDiameter, upperRadius, profileRadius,
                                       lowerRadius, diameter, axialDistance, holder, shoulderLength,
                                       fluteLength, arbor);
}

void BuildBarrelLensMill(const ToolBuildContext& context, zxGeoLib& geoLib) {
  const zxiJobNode tool = context.job->GetParameters();
  const double diameter = tool.GetDouble(keys::kCutterDiameter);
  const double shoulderLength = tool.GetDouble(keys::kShoulderLength);
  const double fluteLength = tool.GetDouble(keys::kFluteLength);
  const double cornerRadius = tool.GetDouble(keys::kCornerRadius);
  const double lowerRadius = tool.GetDouble(keys::kLowerRadius);
  const auto extender = ReadShoulderDefinitionExtender(tool);
  const auto [arbor, holder] = BuildMounting(context);
  SetExtendedTool<cadcam::zxBarrelLensMill>(geoLib, extender, diameter, holder, shoulderLength,
                                            fluteLength, arbor, cornerRadius, lowerRadius);
}

void BuildBarrelTangentMill(const ToolBuildContext& context, zxGeoLib& geoLib) {
  const zxiJobNode tool = context.job->GetParameters();
  const double diameter = tool.GetDouble(keys::kCutterDiameter);
  const double lowerRadius = tool.GetDouble(keys::kLowerRadius);
  const double profileRadius = tool.GetDouble(keys::kProfileRadius);
  const double shoulderLength = tool.GetDouble(keys::kShoulderLength);
  const double fluteLength = tool.GetDouble(keys::kFluteLength);
  const auto [arbor, holder] = BuildMounting(context);
  SetTool<cadcam::zxBarrelTangentMill>(geoLib, diameter, profileRadius, lowerRadius, holder,
                                       shoulderLength, fluteLength, arbor);
}

void BuildBarrelTaperMill(const ToolBuildContext& context, zxGeoLib& geoLib) {
  const zxiJobNode tool = context.job->GetParameters();
  const double diameter = tool.GetDouble(keys::kCutterDiameter);
  const double taperAngle = tool.GetDouble(keys::kTaperAngle);
  const double lowerRadius = tool.GetDouble(keys::kLowerRadius);
  const double profileRadius = tool.GetDouble(keys::kProfileRadius);
  const double upperRadius = tool.GetDouble(keys::kUpperRadius);
  const double tipDiameter = tool.GetDouble(keys::kTipDiameter);
  const double shoulderLength = tool.GetDouble(keys::kShoulderLength);
  const double fluteLength = tool.GetDouble(keys::kFluteLength);
  const auto extender = ReadShoulderDefinitionExtender(tool);
  const auto [arbor, holder] = BuildMounting(context);
  SetExtendedTool<cadcam::zxBarrelTaperMill>(geoLib, extender, diameter, taperAngle, lowerRadius,
                                             profileRadius, upperRadius, tipDiameter, holder,
                                             shoulderLength, fluteLength, arbor);
}

}  // namespace

ToolKind DetectToolKind(const ToolBuildContext& context) {
  const zxiJobNode tool = context.job->GetParameters();
  const auto word = tool.GetStringResult(keys::kToolType);
  return word ? KindOfWord(*word) : KindOfDimensions(tool);
}

void CreateToolFromJob(const ToolBuildContext& context, zxGeoLib& geoLib) {
  switch (DetectToolKind(context)) {
    case ToolKind::EndMill:
      return BuildEndMill(context, geoLib);
    case ToolKind::SphereMill:
      return BuildSphereMill(context, geoLib);
    case ToolKind::BullMill:
      return BuildBullMill(context, geoLib);
    case ToolKind::TaperMill:
      return BuildTaperMill(context, geoLib);
    case ToolKind::Lollipop:
      return BuildLolMill(context, geoLib);
    case ToolKind::Chamfer:
      return BuildChamferMill(context, geoLib);
    case ToolKind::CircleSegmentBarrel:
      return BuildBarrelBarrSecMill(context, geoLib);
    case ToolKind::CircleSegmentLens:
      return BuildBarrelLensMill(context, geoLib);
    case ToolKind::CircleSegmentOval:
      return BuildBarrelTangentMill(context, geoLib);
    case ToolKind::CircleSegmentTaper:
      return BuildBarrelTaperMill(context, geoLib);
    case ToolKind::Unknown:
      context.reporter->Fail(kErrorGeneral, "Unknown tool type.");
  }
}
