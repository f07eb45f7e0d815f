/*
 * Turns the moves of a toolpath into points, parameters and commands on the host's stream. A move
 * is first classified from the shared move data, in which only the rapid flag and the feed are
 * filled in here; the section's fields must be right before the visit. Compensation and feed go
 * out ahead of their point, and a lock command goes before or after it. The lock, the last axis
 * and the last compensation carry over from move to move. Finish must follow the last move, or a
 * locked axis stays locked.
 */
#include "processing/zxiToolpathMoveVisitor.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

#include "strategies/zxiMachParamAccessor.h"
#include "strategies/zxiMessages.h"
#include "zxaPlatform.h"

using cadcam::zxPoint3d;

namespace {

// Compared with a squared length, so it stands for a change of 1e-12 in the axis vector.
constexpr double kLargestSquaredAxisChange = 1e-24;
// A cut that is slower than the cutting feed by no more than this is sent without a feed.
constexpr double kFeedTolerance = 0.1;
constexpr int kFeedDecimals = 6;

std::array<double, 3> Coordinates(const zxPoint3d& point) { return {point.x, point.y, point.z}; }

// With a decimal point, whatever the locale of the host's process.
void SpellFeed(double feed, std::string& text) {
  // The largest double has 309 digits before the point; with sign, point and six decimals that
  // makes 317 characters, and the buffer holds 318. The conversion therefore cannot run out of
  // room. It writes no terminator, so the end pointer bounds the text: 1250.5 gives "1250.500000".
  std::array<char, std::numeric_limits<double>::max_exponent10 + kFeedDecimals + 4> digits;
  text.assign(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), feed,
                                           std::chars_format::fixed, kFeedDecimals)
                                 .ptr);
}

// Plunges count here though they are no cuts, so they too need a locked axis.
bool EntersMaterial(talvec_movement code) {
  return code == TALVEC_MOVEMENT_CUT || code == TALVEC_MOVEMENT_PLUNGE_APPROACH ||
         code == TALVEC_MOVEMENT_PLUNGE_LINK;
}

}  // namespace

zxiToolpathMoveVisitor::zxiToolpathMoveVisitor(zxiToolpathStream output, zxiMessageStream messages,
                                               const zxaPlatform* platform, zxGeoLib* geoLib,
                                               zxiCurrentMoveData* moveData)
    : output_(std::move(output)),
      messages_(std::move(messages)),
      platform_(platform),
      geoLib_(geoLib),
      workPlane_(zxiMachParamAccessor(geoLib).GetWorkPlane()),
      moveData_(moveData) {}

void zxiToolpathMoveVisitor::Finish() {
  if (options_.toolAxisLocking && locked_) SendLockCommand(false);
}

// This kind of move is sent without an axis, so it leaves the lock and previousAxis_ alone.
void zxiToolpathMoveVisitor::Visit(const cadcam::zx3axMove& move) {
  const auto code = Classify(move);
  if (!code) return;
  OutputCompensation();
  CheckFeedRate(*code);
  // The array is a temporary that lives until the call returns, so a stream that keeps the
  // coordinates must copy them.
  output_->OnPoint(Coordinates(workPlane_.AbsoluteCoordToRelativeCoord(move.GetPosition())).data(),
                   *code);
  firstMove_ = false;
}

void zxiToolpathMoveVisitor::VisitMultiAxisMove(const cadcam::zx5axMove& move) {
  const auto code = Classify(move);
  if (!code) return;
  // Must run before previousAxis_ is overwritten below, because it compares the new axis with the
  // one before.
  const auto command = CheckToolAxisLock(*code, move.GetToolAxis());

  if (command && command->beforePoint) SendLockCommand(command->lock);
  OutputCompensation();
  CheckFeedRate(*code);
  OutputPoint(workPlane_.AbsoluteCoordToRelativeCoord(move.GetPosition()),
              workPlane_.AbsoluteVectorToRelativeVector(move.GetToolAxis()), *code);
  if (options_.contactNormals && move.HasPotentialSurfContactPoint()) {
    const zxPoint3d normal =
        workPlane_.AbsoluteVectorToRelativeVector(move.GetPotentialSurfaceCPOrient());
    output_->OnPointAddContactNormal(Coordinates(normal).data());
  }
  // A command sent here takes effect from the next move on.
  if (command && !command->beforePoint) SendLockCommand(command->lock);

  // Kept in absolute coordinates, as CheckToolAxisLock is given the absolute axis too.
  previousAxis_ = move.GetToolAxis();
  firstMove_ = false;
}

std::optional<talvec_movement> zxiToolpathMoveVisitor::Classify(const cadcam::zxCNCMove& move) {
  moveData_->isRapid = move.IsRapidMove();
  moveData_->feedRate = move.GetFeedRate();
  const talvec_movement code = zxiMovementMapper(geoLib_).GetMovementCode(*moveData_);
  // Leaving before anything is sent means that a dropped move does not count as the first one and
  // changes neither lock nor compensation.
  if (options_.cuttingMovesOnly && code != TALVEC_MOVEMENT_CUT) return std::nullopt;
  return code;
}

void zxiToolpathMoveVisitor::OutputPoint(const zxPoint3d& point, const zxPoint3d& axis,
                                         talvec_movement code) {
  if (!options_.threeAxisOutput)
    return output_->OnPoint5D(Coordinates(point).data(), Coordinates(axis).data(), code);

  const double tolerance = geoLib_->GetMachParam().GetCutTolerance();
  // Decides only about the warning; the point is sent either way. An axis of (0, 0, -1) is not
  // vertical here, since z differs from 1 by 2.
  const bool vertical = std::abs(axis.x) <= tolerance && std::abs(axis.y) <= tolerance &&
                        std::abs(axis.z - 1) <= tolerance;
  if (!vertical)
    Warn(
        "Non 3-axis move detected for a 3-axis toolpath. The tool axis has been ignored for this "
        "move.");
  output_->OnPoint(Coordinates(point).data(), code);
}

void zxiToolpathMoveVisitor::OutputCompensation() {
  if (report_ == nullptr || !report_->GetCutterRadiusCompensationReport()) return;
  const Compensation marker =
      report_->GetCutterRadiusCompensationReport()->GetCutterRadiusCompensationMarker();
  // Only a change is sent. An invalid marker is remembered as well, so it warns once and not again
  // until the marker changes.
  if (marker == compensation_) return;

  const auto word = [&] {
    switch (marker) {
      case Compensation::Left:
        return "left";
      case Compensation::Right:
        return "right";
      case Compensation::Center:
        return "center";
    }
    Warn("Invalid compensation provided in Zentrix toolpath move.");
    return "ERROR";
  };
  output_->OnParameter("radiusCompensation", word());
  compensation_ = marker;
}

void zxiToolpathMoveVisitor::CheckFeedRate(talvec_movement code) {
  if (code != TALVEC_MOVEMENT_CUT) return;
  const double cuttingFeed = geoLib_->GetMachParam().GetFeedRate();
  // With a cutting feed of 1000, a cut at 1200 only warns, one at 800 sends "800.000000", and one
  // at 999.95 sends nothing.
  if (moveData_->feedRate > cuttingFeed) {
    Warn("The move feed rate for a cutting move exceeds the cutting feed rate.");
  } else if (cuttingFeed - moveData_->feedRate > kFeedTolerance) {
    SpellFeed(moveData_->feedRate, feedText_);
    output_->OnParameter(feedName_, feedText_);
  }
}

// The engine's markers say where to lock and unlock. Where they would let the tool cut unlocked or
// turn locked, safety overrules them.
std::optional<zxiToolpathMoveVisitor::LockCommand> zxiToolpathMoveVisitor::CheckToolAxisLock(
    talvec_movement code, const zxPoint3d& axis) {
  if (!options_.toolAxisLocking) return std::nullopt;
  // The first point has no earlier axis to compare with, so it is reached unlocked and the lock
  // follows it.
  if (firstMove_) return LockCommand{.lock = true, .beforePoint = false};

  // Read before the safety checks, so that a marker which contradicts the lock is reported even
  // when its command is then overruled.
  const auto marked = FollowInterpolationMarker();
  // The lock must precede the point, or the tool would enter the material unlocked.
  if (!locked_ && EntersMaterial(code)) {
    ReportLockingFault("A cutting move has been found while the tool axis is unlocked.");
    return LockCommand{.lock = true, .beforePoint = true};
  }
  // A tilt of 0.001 in x alone gives a squared length of 1e-6, far above the limit, so the axis is
  // unlocked before the point.
  if (locked_ && (axis - previousAxis_).SquaredLength() > kLargestSquaredAxisChange) {
    ReportLockingFault("A Multi-axis move has been found while the tool axis is locked.");
    return LockCommand{.lock = false, .beforePoint = true};
  }
  return marked;
}

std::optional<zxiToolpathMoveVisitor::LockCommand>
zxiToolpathMoveVisitor::FollowInterpolationMarker() {
  using Marker = cadcam::zxLinkInterpolationReport::Marker;
  if (report_ == nullptr) return std::nullopt;
  switch (report_->GetLinkInterpolationReport()->GetLinkSegmentMarkerType()) {
    // The lock follows the point, so the move that ends the interpolation may still turn the axis.
    // The command is returned even if the axis was locked already.
    case Marker::Ended:
      if (locked_) ReportLockingFault("Interpolation ended while tool axis was already locked");
      return LockCommand{.lock = true, .beforePoint = false};
    case Marker::Started:
      if (!locked_) ReportLockingFault("Interpolation started while tool axis was unlocked.");
      return LockCommand{.lock = false, .beforePoint = false};
    default:
      return std::nullopt;
  }
}

void zxiToolpathMoveVisitor::SendLockCommand(bool lock) {
  output_->OnCommand(lock ? TALVEC_COMMAND_LOCK_TOOL_AXIS : TALVEC_COMMAND_UNLOCK_TOOL_AXIS);
  // Kept in step with the last command sent; the checks and Finish rely on it.
  locked_ = lock;
}

void zxiToolpathMoveVisitor::ReportLockingFault(const char* detail) {
  WarnToolAxisLockingOnce();
  if (messages_) messages_->OnDebug(detail);
}

// The flag is set on the first call, so the host gets one warning from this visitor, while the
// debug details of later faults still go out.
void zxiToolpathMoveVisitor::WarnToolAxisLockingOnce() {
  if (!std::exchange(lockingWarningGiven_, true))
    Warn(platform_->ToUTF8(MsgToolAxisLockingNotGenerated()).c_str());
}

void zxiToolpathMoveVisitor::Warn(const char* text) const {
  if (messages_) messages_->OnWarning(text);
}
