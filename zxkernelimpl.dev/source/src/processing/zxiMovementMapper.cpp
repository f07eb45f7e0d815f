/*
 * Picks the movement code by a fixed precedence: a cutting section wins over a rapid move, and a
 * rapid move over the link type. What matches no case is a plain link.
 */
#include "processing/zxiMovementMapper.h"

#include <cmath>

namespace {

constexpr double kPlungeFeedTolerance = 0.01;

}  // namespace

talvec_movement zxiMovementMapper::GetMovementCode(const zxiCurrentMoveData& move) const {
  using enum cadcam::zxTPLink::LinkType;
  if (move.sectionCuts) return TALVEC_MOVEMENT_CUT;
  if (move.isRapid) return TALVEC_MOVEMENT_RAPID;

  // With a plunge feed of 500, a move at 500.005 plunges and one at 500.02 does not.
  const bool plunges =
      std::abs(move.feedRate - geoLib_->GetMachParam().GetPlungeFeedRate()) <= kPlungeFeedTolerance;
  if (move.linkType == Approach)
    return plunges ? TALVEC_MOVEMENT_PLUNGE_APPROACH : TALVEC_MOVEMENT_APPROACH;
  if (move.linkType == Retract) return TALVEC_MOVEMENT_RETRACT;
  if (move.linkType == Connection && plunges) return TALVEC_MOVEMENT_PLUNGE_LINK;
  return TALVEC_MOVEMENT_LINK;
}
