#pragma once

#include "utility/math/NURBSCurve2D.h"
#include "utility/math/NURBSSurface.h"

namespace Vexal {

// A surface and the curves that bound the part of it that is used.
struct TrimmedNURBSSurface : NURBSSurface {
  // The trim curves from `first` to `last`, both included, which close into one boundary.
  struct Loop {
    uint32_t first;
    uint32_t last;

    bool operator==(const Loop&) const = default;
  };

  std::vector<NURBSCurve2D> trimCurves;
  std::vector<Loop> loops;
  bool reversed = false;
};

}  // namespace Vexal
