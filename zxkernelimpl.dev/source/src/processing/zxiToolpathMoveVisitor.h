#pragma once

#include <optional>
#include <string>

#include "processing/zxiMovementMapper.h"
#include "processing/zxiStreams.h"

class zxaPlatform;

struct zxiStreamOptions {
  bool threeAxisOutput = false;
  bool toolAxisLocking = false;
  bool cuttingMovesOnly = false;
  bool contactNormals = true;
};

// Sends each move as a point in work-plane coordinates, with what goes before and after it:
// compensation, feed, contact normal, and the commands that lock and unlock the tool axis.
class zxiToolpathMoveVisitor : public cadcam::zxCNCMoveVisitor {
 public:
  zxiToolpathMoveVisitor(zxiToolpathStream output, zxiMessageStream messages,
                         const zxaPlatform* platform, zxGeoLib* geoLib,
                         zxiCurrentMoveData* moveData);

  void SetOptions(const zxiStreamOptions& options) { options_ = options; }
  // Of the move that is visited next; may be null.
  void SetMoveReport(const cadcam::zxMoveReport* report) { report_ = report; }
  // No toolpath ends with the tool axis locked.
  void Finish();

  void Visit(const cadcam::zx6axMove& move) override { VisitMultiAxisMove(move); }
  void Visit(const cadcam::zx5axMove& move) override { VisitMultiAxisMove(move); }
  void Visit(const cadcam::zx3axMove& move) override;
  void Visit(const cadcam::zxCNCMove&) override {}

 private:
  using Compensation = cadcam::zxCutterRadiusCompensationReport::Marker;

  struct LockCommand {
    bool lock;
    bool beforePoint;
  };

  // Nothing for a move that is not to be sent.
  std::optional<talvec_movement> Classify(const cadcam::zxCNCMove& move);
  void VisitMultiAxisMove(const cadcam::zx5axMove& move);
  void OutputPoint(const cadcam::zxPoint3d& point, const cadcam::zxPoint3d& axis,
                   talvec_movement code);
  void OutputCompensation();
  void CheckFeedRate(talvec_movement code);

  std::optional<LockCommand> CheckToolAxisLock(talvec_movement code, const cadcam::zxPoint3d& axis);
  std::optional<LockCommand> FollowInterpolationMarker();
  void SendLockCommand(bool lock);
  void ReportLockingFault(const char* detail);
  void WarnToolAxisLockingOnce();
  void Warn(const char* text) const;

  zxiToolpathStream output_;
  zxiMessageStream messages_;
  const zxaPlatform* platform_;
  const zxGeoLib* geoLib_;
  const cadcam::zxCoordinateSystem& workPlane_;
  zxiCurrentMoveData* moveData_;
  zxiStreamOptions options_;

  const cadcam::zxMoveReport* report_ = nullptr;
  bool firstMove_ = true;
  bool locked_ = false;
  bool lockingWarningGiven_ = false;
  cadcam::zxPoint3d previousAxis_;
  Compensation compensation_ = Compensation::Center;

  // Kept, so that a feed at every point costs no allocation.
  const std::string feedName_ = "adaptiveFeedrate";
  std::string feedText_;
};
