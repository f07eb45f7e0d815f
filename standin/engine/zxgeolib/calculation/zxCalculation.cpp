/*
 * Turns the parameters, tool and geometry of a zxGeoLib into a toolpath. Calculate checks the
 * input, reads the facets, shares them out among the tool orientations that the method asks for,
 * slices each share into passes, places the tool along them and has the regions linked. Progress
 * is reported throughout, and each report that reaches the handler is also a point where the
 * calculation can be aborted by an exception.
 */
#include <zxgeolib/calculation/zxCalculation.h>
#include <zxgeolib/calculation/zxLinker.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace calculation {
namespace {

using Methods = zxTpCalcMethodsParams;
using Kind = Orientation::Kind;

constexpr int32_t kNothingToCut = 2189;
constexpr int32_t kNothingToDeburr = 8204;
constexpr size_t kMostPoses = 3'000'000;
constexpr size_t kMostDirections = 360;

constexpr zxCode kBothWays = 1;
constexpr zxCode kManualDirections = 2;
constexpr zxCode kRadialAndAxialStock = 1;

// A step of the calculation: its id, and the percentages of the whole between which it runs.
struct Step {
  int32_t subOperation;
  int32_t from;
  int32_t to;
};
constexpr Step kReadingMeshes{2, 0, 10};
constexpr Step kSlicing{57, 10, 90};
constexpr Step kLinking{7, 90, 100};

class Progress {
 public:
  explicit Progress(zxUpdateHandler* handler) : handler_(handler) {}

  // The handler hears of every tenth of a step, and each time may stop the calculation.
  void Report(const Step& step, double done) {
    // Rounds down to tens, so 0.57 becomes 50, and a repeated record is dropped. Halfway through
    // the slicing the whole stands at 10 + 80 * 50 / 100 = 50 percent.
    const zxProgressRecord record{step.subOperation, static_cast<int32_t>(done * 10) * 10};
    if (handler_ == nullptr || record == last_) return;
    last_ = record;
    handler_->UpdateProgress(record,
                             step.from + (step.to - step.from) * record.subOperationProgress / 100);
    misc::Require(!handler_->IsAborted(), "The calculation was aborted.");
  }

 private:
  zxUpdateHandler* handler_;
  // Differs from every real record, so the first report gets through.
  zxProgressRecord last_{-1, -1};
};

// Checks the tool and reduces the various stock settings to the one distance that is kept along
// the surface normal.
ToolEnd ToolEndOf(const zxGeoLib& geoLib) {
  misc::Require(!geoLib.GetToolInfo().IsNull(), "No tool has been given.");
  const cadcam::zxTool& tool = *geoLib.GetToolInfo();
  misc::Require(tool.GetDiameter() > 0, "The tool's diameter must be above 0.");
  misc::Require(tool.GetCornerRadius() >= 0, "The tool's corner radius must not be negative.");

  const zx5axParams& params = geoLib.GetMachParam();
  const Methods& methods = params.GetCalcMethodsParams();
  // Only one stock value can be applied, so the larger of the radial and axial offsets is taken,
  // which leaves at least what each asks for.
  double stock = params.GetStockRemainType() == kRadialAndAxialStock
                     ? std::max(params.GetRadialOffset(), params.GetAxialOffset())
                     : params.GetStockRemain();
  if (methods.GetMethod() == Methods::kMultiaxis) {
    using Types = zxMultiaxisRoughingBasedTpCalcParams;
    const Types& clearing = methods.GetMultiaxisRoughingBasedTpCalcParams();
    const zxWaflParams& finishing = methods.GetWaflParams();
    // The wall stock is the default for the multiaxis method; floor finishing and roughing replace
    // it below.
    stock = finishing.GetWallStockToLeave();
    if (clearing.GetMachiningType() == Types::kFloor) stock = finishing.GetFloorStockToLeave();
    if (clearing.GetMachiningType() == Types::kRoughing) stock = clearing.GetFloorStockToLeave();
  }
  const double radius = tool.GetDiameter() / 2;
  // A corner radius above the tool radius is cut down to it, which makes a ball end. Touch relies
  // on this: it moves by the difference of the two, which must not be negative.
  return {radius, std::min(tool.GetCornerRadius(), radius), stock};
}

// The given directions and, unless they are to be the only ones, Z and Z tilted to the four sides.
std::vector<Orientation> FixedDirections(const zxTriangleMeshBasedTpCalcParams& mesh) {
  misc::Require(mesh.GetMachiningDirectionsForMesh().size() <= kMostDirections,
                "There are too many machining directions.");
  std::vector<Orientation> directions;
  for (const zxPoint3d& given : mesh.GetMachiningDirectionsForMesh())
    directions.push_back({Kind::Fixed, given.Normalized()});
  if (mesh.GetMultipleMachiningDirectionsMode() == kManualDirections) return directions;

  // The range is in degrees. At 0 the four tilted axes coincide with Z, and ShareOut then gives
  // their facets to the earliest of the equal directions.
  const double tilt = mesh.GetMaxTiltRange() * std::numbers::pi / 180;
  const double side = std::sin(tilt), up = std::cos(tilt);
  for (const zxPoint3d& axis : {zxPoint3d(0, 0, 1), zxPoint3d(side, 0, up), zxPoint3d(0, side, up),
                                zxPoint3d(-side, 0, up), zxPoint3d(0, -side, up)})
    directions.push_back({Kind::Fixed, axis});
  return directions;
}

// The method decides first: rotary, multi-directional mesh and deburring ignore the output type of
// the tool axis control, which counts only for the rest. Entries without an axis of their own use
// the default, Z.
std::vector<Orientation> OrientationsOf(const zx5axParams& params) {
  const Methods& methods = params.GetCalcMethodsParams();
  const zxCode method = methods.GetMethod();
  const zxTriangleMeshBasedTpCalcParams& mesh = methods.GetTriangleMeshBasedTpCalcParams();
  if (method == Methods::kRotary) return {{Kind::AboutX}};
  if (method == Methods::kTriangleMesh && mesh.GetMultipleDirectionsFlg())
    return FixedDirections(mesh);
  if (method == Methods::kDeburring) {
    const zxCode axes = methods.GetDeburringParams().GetMachiningType();
    if (axes == zxDeburringParams::kThreeAxis) return {{Kind::Fixed}};
    // Relies on the numeric order of the machining types: what is not above kFourAxisTilted turns
    // about X, and the rest follows the normal. The three-axis type has already been handled.
    return {{axes <= zxDeburringParams::kFourAxisTilted ? Kind::AboutX : Kind::Normal}};
  }
  switch (params.GetToolAxisControlParams().GetCurOutputType()) {
    case zxToolAxisControlParams::kFiveAxis:
      return {{Kind::Normal}};
    case zxToolAxisControlParams::kFourAxis:
      return {{Kind::AboutX}};
    default:
      // Swarf cutting works with the side of the tool, so walls parallel to the axis must count as
      // reachable.
      return {{.kind = Kind::Fixed, .cutsWithFlank = method == Methods::kSwarf}};
  }
}

// Each facet goes to the orientation that meets it most squarely, if any reaches it.
std::vector<std::vector<Facet>> ShareOut(const std::vector<Facet>& facets,
                                         const std::vector<Orientation>& orientations) {
  std::vector<std::vector<Facet>> shares(orientations.size());
  for (const Facet& facet : facets) {
    std::vector<Facet>* best = nullptr;
    // Below any product that a reachable facet can give, including the one just under 0 that flank
    // cutting admits.
    double squarest = -1;
    for (size_t i = 0; i < orientations.size(); ++i) {
      const auto axis = orientations[i].AxisAt(facet.normal);
      // Only a larger product replaces the best so far, so a tie goes to the earlier orientation.
      // A facet that no orientation reaches is left out of all shares.
      if (!axis || Dot(*axis, facet.normal) <= squarest) continue;
      squarest = Dot(*axis, facet.normal);
      best = &shares[i];
    }
    if (best != nullptr) best->push_back(facet);
  }
  return shares;
}

// Without a stepover the passes are one tool radius apart.
Planes PlanesFor(std::span<const Facet> facets, const zx5axParams& params, const ToolEnd& tool) {
  const double stepover = params.GetMaxStepoverDistance() != zxUnlimited
                              ? params.GetMaxStepoverDistance()
                              : tool.radius;
  misc::Require(stepover > 0, "The stepover must be above 0.");
  const Methods& methods = params.GetCalcMethodsParams();
  // Rotary passes lie in planes across X and stay within the axial limits. For other methods the
  // geometry decides the direction of the planes.
  if (methods.GetMethod() != Methods::kRotary) return {BestSlicingAxis(facets), stepover};
  const auto& rotary = methods.GetRotaryMachiningBasedTpCalcParams();
  return {{1, 0, 0}, stepover, rotary.GetAxialLimitStart(), rotary.GetAxialLimitEnd()};
}

[[noreturn]] void ThrowNothingToCut(const zx5axParams& params) {
  const bool deburring = params.GetCalcMethodsParams().GetMethod() == Methods::kDeburring;
  throw misc::zxException(deburring ? kNothingToDeburr : kNothingToCut,
                          "There is no geometry that the tool can cut.");
}

}  // namespace

cadcam::zxToolPath Calculate(const zxGeoLib& geoLib) {
  const zx5axParams& params = geoLib.GetMachParam();
  misc::Require(params.GetFeedRate() > 0, "The feed rate must be above 0.");
  misc::Require(params.GetCutTolerance() > 0, "The cut tolerance must be above 0.");
  const ToolEnd tool = ToolEndOf(geoLib);

  Progress progress(geoLib.GetUpdateHandler());
  progress.Report(kReadingMeshes, 0);
  const std::vector<Facet> facets = MachinedFacets(geoLib);
  const std::vector<Orientation> orientations = OrientationsOf(params);
  const std::vector<std::vector<Facet>> shares = ShareOut(facets, orientations);
  progress.Report(kReadingMeshes, 1);

  std::vector<Region> regions;
  size_t poseCount = 0;
  for (size_t i = 0; i < shares.size(); ++i) {
    // Spreads the slicing step evenly over the shares: with five shares, the second one half done
    // gives (1 + 0.5) / 5 = 0.3.
    const auto report = [&](double done) {
      progress.Report(kSlicing,
                      (static_cast<double>(i) + done) / static_cast<double>(shares.size()));
    };
    Region region{orientations[i], {}};
    // An empty share yields no passes, because its range of levels is empty too.
    for (const Pass& pass : Slice(shares[i], PlanesFor(shares[i], params, tool), report)) {
      // Never empty here: each facet of the share has an axis in this orientation, so at least the
      // two ends of the pass get a pose. The linker takes the first and last pose without
      // checking.
      std::vector<Pose> poses = PlaceTool(pass, tool, region.orientation);
      poseCount += poses.size();
      // Checked after each pass, so that an excessive path is given up before the rest of it is
      // built.
      misc::Require(poseCount <= kMostPoses, "The toolpath would have too many points.");
      // Turns every second pass round, counted within the region, so each region begins with a
      // pass in its original direction. This must come before the pass is stored, since the count
      // of stored passes serves as its index.
      if (params.GetCurMachType() == kBothWays && region.passes.size() % 2 == 1)
        std::ranges::reverse(poses);
      region.passes.push_back(std::move(poses));
    }
    if (!region.passes.empty()) regions.push_back(std::move(region));
  }
  if (regions.empty()) ThrowNothingToCut(params);

  progress.Report(kLinking, 0);
  // The linker gets all the facets rather than one share, so that a fixed tool also clears the
  // surfaces that belong to other regions.
  cadcam::zxToolPath toolPath = Link(regions, facets, params);
  progress.Report(kLinking, 1);
  return toolPath;
}

}  // namespace calculation
