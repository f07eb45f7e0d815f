#pragma once

#include <zxUtil/zxCNCMove.h>

#include <cstdint>
#include <unordered_map>
#include <utility>

namespace cadcam {

class zxCutterRadiusCompensationReport {
 public:
  enum class Marker : int32_t { Left = 0, Right = 1, Center = 2 };

  explicit zxCutterRadiusCompensationReport(Marker marker) : marker_(marker) {}
  Marker GetCutterRadiusCompensationMarker() const { return marker_; }

 private:
  Marker marker_;
};

// Marks the moves between which a link turns the tool from one fixed direction to the next.
class zxLinkInterpolationReport {
 public:
  enum class Marker : int32_t { Started = 0, Ended = 1, None = 2 };

  explicit zxLinkInterpolationReport(Marker marker) : marker_(marker) {}
  Marker GetLinkSegmentMarkerType() const { return marker_; }

 private:
  Marker marker_;
};

// What the engine has to say about one move. Either part may be null.
class zxMoveReport {
 public:
  using Interpolation = misc::zxAutoPointer<zxLinkInterpolationReport>;
  using Compensation = misc::zxAutoPointer<zxCutterRadiusCompensationReport>;

  explicit zxMoveReport(Interpolation interpolation, Compensation compensation = {})
      : interpolation_(std::move(interpolation)), compensation_(std::move(compensation)) {}

  const Interpolation& GetLinkInterpolationReport() const { return interpolation_; }
  const Compensation& GetCutterRadiusCompensationReport() const { return compensation_; }

 private:
  Interpolation interpolation_;
  Compensation compensation_;
};

class zxMoveReportsMapper {
 public:
  void SetReport(const zxMovePointer& move, const zxMoveReport& report) {
    reports_.insert_or_assign(move.Get(), report);
  }
  bool HasReport(const zxMovePointer& move) const { return reports_.contains(move.Get()); }
  const zxMoveReport& GetReport(const zxMovePointer& move) const { return reports_.at(move.Get()); }

 private:
  std::unordered_map<const zxCNCMove*, zxMoveReport> reports_;
};

}  // namespace cadcam
