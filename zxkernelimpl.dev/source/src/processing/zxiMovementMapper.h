#pragma once

#include <zxgeolib/zxGeoLib.h>

#include <optional>

#include "zxkernel.h"

// What is known of the move that is being streamed. A section of unknown kind sets neither of the
// first two, so its moves count as links of no special type and never as cuts.
struct zxiCurrentMoveData {
  bool sectionCuts = false;
  std::optional<cadcam::zxTPLink::LinkType> linkType;
  bool isRapid = false;
  double feedRate = 0;
};

// Tells the host what a move is for. The engine does not mark plunges; they are known by their
// feed.
class zxiMovementMapper {
 public:
  explicit zxiMovementMapper(const zxGeoLib* geoLib) : geoLib_(geoLib) {}

  talvec_movement GetMovementCode(const zxiCurrentMoveData& move) const;

 private:
  const zxGeoLib* geoLib_;
};
