/*
 * Converts engine curves into the file library's NURBS records and writes them all as one group.
 * The conversion finishes before the file is opened, so an exception from it leaves an existing
 * file untouched. Once the file is open, any exception removes it and then goes on to the caller.
 */
#include "import/zxiRestCurvesWriter.h"

#include <optional>
#include <utility>

#include "geometry/io/ExtensibleBinarySurfaceWriter.h"
#include "utility/Exception.h"
#include "utility/io/FileOutputStream.h"
#include "zxaPlatform.h"

namespace {

constexpr uint32_t kCurveSubformat = 2;
constexpr uint32_t kCurveGroup = 1;

bool WriteBlocks(Vexal::OutputStream& file, const std::vector<Vexal::NURBSCurve>& records) {
  Vexal::ExtensibleBinarySurfaceWriter writer(&file);
  writer.subformat = kCurveSubformat;
  writer.subformatVersion = 0;
  // The chain stops at the first step that returns false, and the caller turns that into an
  // exception.
  return writer.begin() && writer.group(kCurveGroup) &&
         writer.writeCurves(records.data(), static_cast<uint32_t>(records.size())) && writer.end();
}

}  // namespace

void zxiRestCurvesWriter::WriteRestContainmentCurves(const pvPath& path,
                                                     const zxCurvArray& curves) const {
  WriteCurveFile(path, ToWriterCurves(curves));
}

std::vector<Vexal::NURBSCurve> zxiRestCurvesWriter::ToWriterCurves(const zxCurvArray& curves) {
  std::vector<Vexal::NURBSCurve> records;
  for (const zxCurve& curve : curves) {
    std::vector<Vexal::ControlPoint> points;
    for (const cadcam::zxControlPoint& point : curve.GetCurveNet())
      points.push_back({point.x, point.y, point.z, point.GetEffectiveWeight()});
    records.emplace_back(std::move(points), curve.GetKnotVector());
  }
  return records;
}

void zxiRestCurvesWriter::WriteCurveFile(const pvPath& path,
                                         const std::vector<Vexal::NURBSCurve>& records) const {
  const std::wstring name = path.str().to_utf16();
  // Opened outside the try, so a failed opening removes nothing. The optional lets the handler
  // destroy the stream before the path is removed.
  std::optional<Vexal::FileOutputStream> file(std::in_place, name, Vexal::File::kCreateAlways);
  try {
    if (!WriteBlocks(*file, records))
      Vexal::raise(Vexal::IOException(L"Unable to write the file '" + name + L"'."));
    // Closed inside the try, so that an exception from closing also removes the file.
    file->close();
  } catch (...) {
    // An open file cannot be removed.
    file.reset();
    platform_->GetFileOperations()->remove_file(path);
    throw;
  }
}
