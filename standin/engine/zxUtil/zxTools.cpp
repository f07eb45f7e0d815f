/*
 * Assembles the data common to the tools and refuses numbers that are not finite. A kind hands its
 * own dimensions to zxTypedRevolvedTool, which joins in the shoulder and flute and passes the
 * result to zxTool. The check runs there, on the complete map and both profiles.
 */
#include <zxUtil/zxException.h>
#include <zxUtil/zxTools.h>

#include <cmath>
#include <utility>

namespace cadcam {
namespace {

// A name present in both maps keeps the value from the first, because merge leaves duplicates
// behind.
zxTool::Dimensions Joined(zxTool::Dimensions dimensions, zxTool::Dimensions more) {
  dimensions.merge(more);
  return dimensions;
}

void RequireFinite(double number) {
  misc::Require(std::isfinite(number), "The dimensions of a tool must be finite.");
}

}  // namespace

// The checks read the members, since the parameters have been moved from by then.
zxTool::zxTool(std::string kind, Dimensions dimensions, Holder holder, Arbor arbor)
    : kind_(std::move(kind)),
      dimensions_(std::move(dimensions)),
      holder_(std::move(holder)),
      arbor_(std::move(arbor)) {
  for (const auto& dimension : dimensions_) RequireFinite(dimension.second);
  for (const auto* profile : {&holder_.profile, &arbor_.profile}) {
    for (const zxPoint2d& point : *profile) {
      RequireFinite(point.x);
      RequireFinite(point.y);
    }
  }
}

// The order decides for a tool with both names: CornerRadius 1 and LowerRadius 3 give 1. A tool
// with neither has a sharp edge, radius 0.
double zxTool::GetCornerRadius() const {
  for (const char* name : {"CornerRadius", "LowerRadius"}) {
    if (dimensions_.contains(name)) return dimensions_.at(name);
  }
  return 0;
}

zxTypedRevolvedTool::zxTypedRevolvedTool(std::string kind, Dimensions cutter, const Body& body,
                                         Units)
    : zxTool(std::move(kind),
             Joined(std::move(cutter),
                    {{"ShoulderLength", body.shoulderLength}, {"FluteLength", body.fluteLength}}),
             body.holder, body.arbor) {}

// Adds the shoulder's dimensions first and then delegates, so they pass through the same join and
// check as the others.
zxTypedRevolvedTool::zxTypedRevolvedTool(std::string kind, Dimensions cutter, const Body& body,
                                         const zxShoulderDefinitionExtender& shoulder, Units units)
    : zxTypedRevolvedTool(std::move(kind),
                          Joined(std::move(cutter), {{"ShoulderDiameter", shoulder.diameter},
                                                     {"ShoulderStart", shoulder.start}}),
                          body, units) {}

}  // namespace cadcam
