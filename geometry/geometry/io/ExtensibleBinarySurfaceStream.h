#pragma once

#include <cstdint>

#include "geometry/io/FacetStream.h"
#include "utility/math/NURBSCurve.h"
#include "utility/math/TrimmedNURBSSurface.h"

namespace Vexal {

// Receives surfaces, which stay their producer's.
class TrimmedNURBSSurfaceStream {
 public:
  virtual ~TrimmedNURBSSurfaceStream() = default;

  virtual bool group(uint32_t id) = 0;
  virtual bool surface(TrimmedNURBSSurface* surface) = 0;
  virtual bool faceId(uint32_t id) = 0;
};

// Receives curves, each valid for the call only.
class NURBSCurveStream {
 public:
  virtual ~NURBSCurveStream() = default;

  virtual bool group(uint32_t id) = 0;
  virtual bool curve(const NURBSCurve& curve) = 0;
};

// Receives everything that an xbsrf file holds. Only `begin`, `facetsWithNormals` and `end` must
// be implemented.
class ExtensibleBinarySurfaceStream : public FacetStream,
                                      public TrimmedNURBSSurfaceStream,
                                      public NURBSCurveStream {
 public:
  bool group(uint32_t /*id*/) override { return true; }
  bool faceId(uint32_t /*id*/) override { return true; }
  bool surface(TrimmedNURBSSurface* /*surface*/) override { return true; }
  bool curve(const NURBSCurve& /*curve*/) override { return true; }

  virtual bool subformat(uint32_t /*number*/) { return true; }
  virtual bool subformatVersion(uint32_t /*version*/) { return true; }
  virtual bool entityBegin(uint32_t /*id*/) { return true; }
  virtual bool entityEnd() { return true; }
};

}  // namespace Vexal
