/*
 * Builds the toolpath from the placed passes and adds the moves between them. Link feeds the
 * regions in order to one Linker, which keeps the growing path, the last move made and the safe
 * height of the current region. Every move goes through Move, which checks it, converts it from
 * the work plane to absolute coordinates and remembers it for marking. Finish hands the path over
 * and must come last.
 */
#include <zxgeolib/calculation/zxLinker.h>

#include <algorithm>
#include <utility>

namespace calculation {
namespace {

using cadcam::zxTPSFit;
using cadcam::zxTPSubgroup;
using LinkType = cadcam::zxTPLink::LinkType;
using Marker = cadcam::zxLinkInterpolationReport::Marker;

enum class Motion { Rapid, Feed, Cut };

class Linker {
 public:
  explicit Linker(const zx5axParams& params) : params_(params) {}

  void AddRegion(const Region& region, std::span<const Facet> facets) {
    const bool turns = !toolPath_.IsEmpty();
    // The last move is still the final retract of the previous region; this must happen before new
    // moves replace it.
    if (turns) Mark(lastMove_, Marker::Started);
    // Approach and Retract read this through SafeLift, so it is set before the first pass. Without
    // a fixed axis there is no common direction in which to measure a height.
    safeHeight_ = region.orientation.kind == Orientation::Kind::Fixed
                      ? std::optional(TopAlong(region.orientation.fixedAxis, region, facets))
                      : std::nullopt;

    auto& group = toolPath_.Add();
    for (const std::vector<Pose>& pass : region.passes) {
      // Asked before the subgroup is added, since the group is not empty afterwards.
      const bool first = group.IsEmpty();
      zxTPSubgroup& sections = group.Add();
      Approach(sections, pass.front(), turns && first);
      zxTPSFit& cut = sections.Add<cadcam::zxTPContour>().Add();
      // The first of these moves repeats the point where the plunge ended, so the contour contains
      // its own start.
      for (const Pose& pose : pass) Move(cut, pose, 0, params_.GetFeedRate(), Motion::Cut);
      Retract(sections, pass.back());
    }
  }

  cadcam::zxToolPath Finish() { return std::move(toolPath_); }

 private:
  static double TopAlong(const zxPoint3d& axis, const Region& region,
                         std::span<const Facet> facets) {
    double top = -zxUnlimited;
    for (const Facet& facet : facets) {
      for (const zxPoint3d& corner : facet.corners) top = std::max(top, Dot(corner, axis));
    }
    // The tips count as well, because the stock can hold them above the highest corner. This also
    // keeps the distance to the top from being negative in SafeLift.
    for (const std::vector<Pose>& pass : region.passes) {
      for (const Pose& pose : pass) top = std::max(top, Dot(pose.tip, axis));
    }
    return top;
  }

  // Travels to the safe height over the pose, drops at rapid feed to the feed distance and plunges
  // from there to the surface.
  void Approach(zxTPSubgroup& sections, const Pose& pose, bool endsTurn) {
    const zxLinkParams& links = params_.GetLinkParams();
    const double feedDistance = links.GetUserDefinedExitFeedDistanceFlg()
                                    ? links.GetApproachFeedPlaneIncremental()
                                    : links.GetFeedPlaneIncremental();
    zxTPSFit& travel = sections.Add<cadcam::zxTPLink>(LinkType::Connection).Add();
    Rapid(travel, pose, SafeLift(pose, feedDistance));
    // The turn ends with the first rapid, so it must be marked before the approach moves follow.
    if (endsTurn) Mark(lastMove_, Marker::Ended);

    zxTPSFit& approach = sections.Add<cadcam::zxTPLink>(LinkType::Approach).Add();
    Rapid(approach, pose, feedDistance);
    Move(approach, pose, 0, params_.GetPlungeFeedRate(), Motion::Feed);
  }

  void Retract(zxTPSubgroup& sections, const Pose& pose) {
    const zxLinkParams& links = params_.GetLinkParams();
    const double feedDistance = links.GetUserDefinedExitFeedDistanceFlg()
                                    ? links.GetRetractFeedPlaneIncremental()
                                    : links.GetFeedPlaneIncremental();
    zxTPSFit& retract = sections.Add<cadcam::zxTPLink>(LinkType::Retract).Add();
    Move(retract, pose, feedDistance, params_.GetRetractFeedRate(), Motion::Feed);
    Rapid(retract, pose, SafeLift(pose, feedDistance));
  }

  // With the top at 50, a tip at 20, a feed distance of 5 and a retract plane of 10, the lift is
  // 30 + 10 = 40 and the tip travels at 60. Without a safe height it is just 10. Taking the larger
  // distance keeps the rapid level from lying below the feed level.
  double SafeLift(const Pose& pose, double feedDistance) const {
    const double toTop = safeHeight_ ? *safeHeight_ - Dot(pose.tip, pose.axis) : 0;
    return toTop + std::max(feedDistance, params_.GetLinkParams().GetRetractPlaneIncremental());
  }

  void Rapid(zxTPSFit& fit, const Pose& pose, double lift) {
    Move(fit, pose, lift, params_.GetRapidFeedrate(), Motion::Rapid);
  }

  // To the pose, lifted along its axis.
  void Move(zxTPSFit& fit, const Pose& pose, double lift, double feed, Motion motion) {
    const cadcam::zxCoordinateSystem& workPlane = params_.GetWorkPlane();
    const zxPoint3d tip = pose.tip + pose.axis * lift;
    misc::Require(lift >= 0, "A link distance is negative.");
    // Also fails for a tip that is not a number, since such a comparison is false.
    misc::Require(tip.Length() < kFarthest, "The toolpath leads too far from the work plane.");
    fit.Add<cadcam::zx5axMove>(
        workPlane.RelativeCoordToAbsoluteCoord(tip), workPlane.RelativeDirToAbsoluteDir(pose.axis),
        feed, motion == Motion::Rapid,
        motion == Motion::Cut ? std::optional(workPlane.RelativeDirToAbsoluteDir(pose.normal))
                              : std::nullopt);
    lastMove_ = fit.Last();
  }

  void Mark(const cadcam::zxMovePointer& move, Marker marker) {
    toolPath_.GetMoveReportsMapper().SetReport(
        move,
        cadcam::zxMoveReport(misc::MakeAutoPointer<cadcam::zxLinkInterpolationReport>(marker)));
  }

  // Held by reference, so the parameters must outlive the linker.
  const zx5axParams& params_;
  cadcam::zxToolPath toolPath_;
  cadcam::zxMovePointer lastMove_;
  std::optional<double> safeHeight_;
};

}  // namespace

cadcam::zxToolPath Link(const std::vector<Region>& regions, std::span<const Facet> facets,
                        const zx5axParams& params) {
  Linker linker(params);
  for (const Region& region : regions) linker.AddRegion(region, facets);
  return linker.Finish();
}

}  // namespace calculation
