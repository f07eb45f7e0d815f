#pragma once

#include <zxUtil/zx3dBoundingBox.h>
#include <zxUtil/zxArrays.h>
#include <zxUtil/zxCoordinateSystem.h>

#include "input/zxiJobNode.h"
#include "text/pvString.h"

class zxGeoLib;
class zxaMessageReporter;
class zxaPlatform;
class zxiJob;
class zxiStrategyBase;

// A parameter set maps a group of job keys that several strategies share onto the engine. It is
// made on the stack by a strategy, and reads and reports on that strategy's behalf.
class zxiParSetBase {
 public:
  explicit zxiParSetBase(const zxiStrategyBase* strategy);
  virtual ~zxiParSetBase() = default;

  [[noreturn]] void Fail(const pvString& text) const;

 protected:
  zxiJobNode Parameters() const;
  zxiJobNode Root() const;

  // Widens a box in work-plane coordinates so that it holds the meshes.
  static void WidenBox(cadcam::zx3dBoundingBox& box, const zxMeshArray& meshes,
                       const cadcam::zxCoordinateSystem& workPlane);

  zxiJob* job_;
  zxaPlatform* platform_;
  zxaMessageReporter* reporter_;
  const zxiStrategyBase* strategy_;
};
