/*
 * Turns a trimmed surface record into the points, weights, degrees, knots and trim loops from
 * which the engine builds a surface. The constructor does the whole conversion, and Build and
 * Describe only read its results, so the printed numbers are the ones that the engine was given.
 * The static Describe converts a record afresh and prints it under another heading.
 */
#include "import/zxiSurfaceInputs.h"

#include <algorithm>
#include <limits>
#include <locale>
#include <sstream>

namespace {

zxCurve ToEngineCurve(const Vexal::NURBSCurve2D& record) {
  std::vector<cadcam::zxPointUV> points;
  std::vector<double> weights;
  for (const auto& [u, v, weight] : record.controlPoints) {
    points.emplace_back(u, v);
    weights.push_back(weight);
  }
  return {points, weights, DegreeOf(record.knots.size(), points.size()), record.knots};
}

void PrintNet(std::ostream& text, const char* label, const auto& net, const auto& print) {
  text << label;
  for (size_t u = 0; u < net.GetUCount(); ++u) {
    text << "{ ";
    for (const auto& entry : net[u]) print(entry);
    text << "} \n";
  }
  text << "} \n";
}

void PrintKnots(std::ostream& text, const char* label, const std::vector<double>& knots) {
  text << label << "{ ";
  for (double knot : knots) text << knot << ", ";
  text << "}\n";
}

}  // namespace

int DegreeOf(size_t knots, size_t controlPoints) {
  using Limits = std::numeric_limits<int16_t>;
  // A NURBS curve has as many knots as control points plus degree plus one, so 8 knots and 4
  // points give degree 3. The subtraction is signed because too few knots must come out negative:
  // 3 knots and 4 points give -2, not a huge unsigned number.
  const int64_t degree = static_cast<int64_t>(knots) - static_cast<int64_t>(controlPoints) - 1;
  // Clamped before narrowing, so an absurd knot count cannot wrap round into a degree that looks
  // valid.
  return static_cast<int>(std::clamp<int64_t>(degree, Limits::min(), Limits::max()));
}

zxiSurfaceInputs::zxiSurfaceInputs(const Vexal::TrimmedNURBSSurface& record)
    : points_(record.nu, record.nv),
      weights_(record.nu, record.nv),
      knots_(record.uKnots.size(), record.vKnots.size()),
      uDegree_(DegreeOf(record.uKnots.size(), record.nu)),
      vDegree_(DegreeOf(record.vKnots.size(), record.nv)) {
  for (uint32_t u = 0; u < record.nu; ++u) {
    for (uint32_t v = 0; v < record.nv; ++v) {
      const auto& [x, y, z, weight] = record.getPoint(u, v);
      points_[u][v] = {x, y, z};
      weights_[u][v] = weight;
    }
  }
  for (size_t i = 0; i < record.uKnots.size(); ++i) knots_.SetUKnot(i, record.uKnots[i]);
  for (size_t i = 0; i < record.vKnots.size(); ++i) knots_.SetVKnot(i, record.vKnots[i]);

  // Both ends of a loop's range are included: first 2 and last 4 join trim curves 2, 3 and 4 in
  // that order. A range with first above last is empty and adds no loop.
  for (const auto [first, last] : record.loops) {
    if (first > last) continue;
    zxCurve loop = ToEngineCurve(record.trimCurves.at(first));
    for (size_t next = size_t{first} + 1; next <= last; ++next)
      loop += ToEngineCurve(record.trimCurves.at(next));
    loops_.emplace_back(loop);
  }
}

zxSurface zxiSurfaceInputs::Build() const {
  // The last argument says whether there is an outer loop. It depends on the loops kept here, so a
  // record with only empty ranges builds an untrimmed surface.
  return {points_, weights_, uDegree_, vDegree_, knots_, loops_, !loops_.empty()};
}

std::string zxiSurfaceInputs::Describe() const {
  return Describe("=========== ZENTRIX ==============", ",", !loops_.empty());
}

std::string zxiSurfaceInputs::Describe(const Vexal::TrimmedNURBSSurface& record) {
  // Counts the record's own loops, including empty ranges that the constructor skips, so this flag
  // can be 1 where the other text prints 0.
  return zxiSurfaceInputs(record).Describe("=========== ORIGINAL ==============", ", ",
                                           !record.loops.empty());
}

std::string zxiSurfaceInputs::Describe(const char* heading, const char* weightSeparator,
                                       bool hasOuterLoop) const {
  std::ostringstream text;
  // Keeps the decimal point and leaves out digit grouping whatever the global locale is, since
  // commas separate the numbers.
  text.imbue(std::locale::classic());
  text << heading << '\n';
  PrintNet(text, "pnet: { ", points_, [&](const cadcam::zxPoint3d& point) {
    text << " { " << point.x << ", " << point.y << ", " << point.z << " },";
  });
  PrintNet(text, "wnet: { ", weights_, [&](double weight) { text << weight << weightSeparator; });
  text << "uDegree: " << uDegree_ << '\n' << "vDegree: " << vDegree_ << '\n';
  PrintKnots(text, "uKnots: ", knots_.GetUKnots());
  PrintKnots(text, "vKnots: ", knots_.GetVKnots());
  text << "hasOuterLoop: " << hasOuterLoop << '\n';
  return text.str();
}
