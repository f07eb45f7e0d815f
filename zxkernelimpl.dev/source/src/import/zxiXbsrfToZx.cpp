/*
 * Runs an xbsrf file through a block reader whose callbacks fill the model. The callbacks share
 * the current group and face, the stack of open entities and the target model, which Read sets up
 * before the reader starts. Marker blocks move that state, and geometry blocks are converted and
 * filed under whatever is current, so the order of blocks decides where each piece lands. A
 * callback signals failure by returning false or by throwing.
 */
#include "import/zxiXbsrfToZx.h"

#include <algorithm>
#include <span>
#include <utility>

#include "geometry/io/ExtensibleBinarySurfaceReader.h"
#include "import/zxiSurfaceInputs.h"
#include "report/zxaMessageReporter.h"
#include "utility/Exception.h"
#include "utility/io/FileInputStream.h"
#include "zxaPlatform.h"

using cadcam::zxPoint3d;

namespace {

constexpr uint32_t kAnySubformat = 0;

// The weights that the engine accepts for a curve.
constexpr double kLightest = 0.001;
constexpr double kHeaviest = 100.0;

zxPoint3d PositionOf(const Vexal::Vertex& vertex) { return {vertex.x, vertex.y, vertex.z}; }
zxPoint3d PositionOf(const Vexal::Corner<float>& corner) { return PositionOf(corner.position); }

// Facets share no vertices, and their normals are twice as long as their areas are large.
template <class Facet>
cadcam::zxMesh ToMesh(std::span<const Facet> facets) {
  std::vector<zxPoint3d> points;
  std::vector<cadcam::zxTriangle> triangles;
  points.reserve(3 * facets.size());
  triangles.reserve(facets.size());
  for (const Facet& facet : facets) {
    // Each facet adds three points of its own, so facet k uses the indices 3k, 3k + 1 and 3k + 2.
    const auto first = static_cast<uint32_t>(points.size());
    const zxPoint3d a = PositionOf(facet[0]), b = PositionOf(facet[1]), c = PositionOf(facet[2]);
    points.push_back(a);
    points.push_back(b);
    points.push_back(c);
    // The normal follows the order of the corners. Perpendicular legs of 2 and 3 give a normal of
    // length 6 for an area of 3.
    triangles.emplace_back(first, first + 1, first + 2, Cross(b - a, c - a));
  }
  return {std::move(points), std::move(triangles), measures::zxUnitsFactory::Units::Metric};
}

void Scale(std::vector<double>& weights, double factor) {
  for (double& weight : weights) weight *= factor;
}

}  // namespace

void zxiXbsrfToZx::Read(const pvPath& path, zxiXbsrfModel& model) {
  // Only the state that belongs to one file is reset. The groups stay, so a second file that uses
  // the same ids adds to the same records.
  model.subformat = model.subformatVersion = 0;
  groupId_ = faceId_ = 0;
  openEntities_.clear();

  // The callbacks dereference this pointer, so it must be set before the reader starts.
  model_ = &model;
  const bool complete = ReadBlocks(path);
  model_ = nullptr;
  if (!complete) reporter_->Fail(kErrorBadContent, "Failed to read model file.");
}

bool zxiXbsrfToZx::ReadBlocks(const pvPath& path) {
  Vexal::ExtensibleBinarySurfaceReader reader;
  reader.readFacets = reader.readSurfaces = reader.readCurves = true;
  reader.setStream(this);
  reader.setExpectedSubformat(kAnySubformat, 0);
  try {
    Vexal::FileInputStream file(path.str().to_utf16(), Vexal::File::kShareRead);
    return reader.read(&file);
  } catch (const Vexal::IOException&) {
    return false;
  }
}

// Geometry belongs to the innermost open entity, or to the kNone record when none is open. The
// record is looked up on every call because the lists keep their records in vectors, where adding
// one can move the others.
zxiXbsrfEntity& zxiXbsrfToZx::CurrentEntity() {
  return CurrentFace().entities.FindOrAdd(openEntities_.empty() ? zxiXbsrfEntity::kNone
                                                                : openEntities_.back());
}

bool zxiXbsrfToZx::group(uint32_t id) {
  groupId_ = id;
  return true;
}

bool zxiXbsrfToZx::faceId(uint32_t id) {
  faceId_ = id;
  return true;
}

bool zxiXbsrfToZx::subformat(uint32_t number) {
  model_->subformat = number;
  return true;
}

bool zxiXbsrfToZx::subformatVersion(uint32_t version) {
  model_->subformatVersion = version;
  return true;
}

bool zxiXbsrfToZx::entityBegin(uint32_t id) {
  openEntities_.push_back(id);
  // Noted even if the entity never receives geometry. If an id begins again in the same group, the
  // later face replaces the earlier one.
  CurrentGroup().entityFaces[id] = faceId_;
  return true;
}

bool zxiXbsrfToZx::entityEnd() {
  // An end without a matching begin makes the file invalid, and popping an empty vector would be
  // undefined.
  if (openEntities_.empty()) return false;
  openEntities_.pop_back();
  return true;
}

bool zxiXbsrfToZx::facets(const Vexal::Facet* facets, uint64_t count) {
  CurrentEntity().meshes.AddMesh(ToMesh(std::span(facets, count)));
  return true;
}

bool zxiXbsrfToZx::facetsWithNormals(const Vexal::FacetWithNormals* facets, uint64_t count) {
  // Only the corner positions are used. The normals are computed anew from them, as for plain
  // facets.
  CurrentEntity().meshes.AddMesh(ToMesh(std::span(facets, count)));
  return true;
}

// Runs the conversion, reports the text of an exception as a debug message and throws it again
// unchanged.
void zxiXbsrfToZx::NotingFailure(const auto& convert) const {
  try {
    convert();
  } catch (const misc::zxException& exception) {
    reporter_->OnDebug(platform_->FromUTF8(exception.GetCompleteErrorMessage().ToUTF8()));
    throw;
  } catch (const std::exception& exception) {
    reporter_->OnDebug(platform_->FromMBString(exception.what()));
    throw;
  }
}

bool zxiXbsrfToZx::surface(Vexal::TrimmedNURBSSurface* record) {
  NotingFailure([&] { AddSurface(*record); });
  return true;
}

bool zxiXbsrfToZx::curve(const Vexal::NURBSCurve& record) {
  // ScaleWeights takes the largest and smallest weight, which do not exist for an empty list.
  if (record.controlPoints.empty()) return false;
  NotingFailure([&] { AddCurve(record); });
  return true;
}

void zxiXbsrfToZx::AddSurface(const Vexal::TrimmedNURBSSurface& record) {
  // Built outside the try because the handler prints it. If this conversion itself throws, only
  // the exception's text is noted, by NotingFailure.
  const zxiSurfaceInputs inputs(record);
  try {
    zxSurface built = inputs.Build();
    built.SetReversed(record.reversed);
    CurrentEntity().surfaces.AddSurface(std::move(built));
  } catch (const misc::zxException&) {
    reporter_->OnDebug(platform_->FromMBString(inputs.Describe().c_str()));
    reporter_->OnDebug(platform_->FromMBString(zxiSurfaceInputs::Describe(record).c_str()));
    throw;
  }
}

void zxiXbsrfToZx::AddCurve(const Vexal::NURBSCurve& record) {
  std::vector<zxPoint3d> points;
  std::vector<double> weights;
  for (const auto& [x, y, z, weight] : record.controlPoints) {
    points.emplace_back(x, y, z);
    weights.push_back(weight);
  }
  // Must come before the curve is built, since the engine is to see only the scaled weights.
  ScaleWeights(weights);
  zxCurve built(points, weights, DegreeOf(record.knots.size(), points.size()), record.knots);
  CurrentGroup().curves.push_back(std::move(built));
}

// Weights may all be scaled by one factor without changing the curve.
void zxiXbsrfToZx::ScaleWeights(std::vector<double>& weights) const {
  // Weights 1 and 400 are multiplied by 0.25 and become 0.25 and 100. With 0.001 and 400 the same
  // factor pushes the light one down to 0.00025, so an error is reported: no single factor fits
  // weights that differ by more than 100000 times.
  if (const double heaviest = std::ranges::max(weights); heaviest > kHeaviest) {
    Scale(weights, kHeaviest / heaviest);
    if (std::ranges::min(weights) < kLightest)
      reporter_->OnError(kErrorGeneral, "Unable to scale curve weights within the accepted range.");
  } else if (const double lightest = std::ranges::min(weights); lightest < kLightest) {
    // Weights 0.0005 and 1 are doubled to 0.001 and 2. The heaviest is checked again because it
    // grows by the same factor.
    Scale(weights, kLightest / lightest);
    if (std::ranges::max(weights) > kHeaviest)
      reporter_->OnError(kErrorGeneral, "Unable to scale weights within the accepted range.");
  }
}
