/*
 * Gives parameter sets their common ground: the constructor takes the job, platform and reporter
 * from the strategy, and the helpers read the job's nodes or pass a failure back to it. The
 * pointers are borrowed, so the strategy must outlive the set.
 */
#include "strategies/parsets/zxiParSetBase.h"

#include "job/zxiJob.h"
#include "strategies/zxiStrategyBase.h"

zxiParSetBase::zxiParSetBase(const zxiStrategyBase* strategy)
    : job_(strategy->GetJob()),
      platform_(strategy->GetPlatform()),
      reporter_(strategy->GetReporter()),
      strategy_(strategy) {}

void zxiParSetBase::Fail(const pvString& text) const { strategy_->Fail(text); }

zxiJobNode zxiParSetBase::Parameters() const { return job_->GetParameters(); }

zxiJobNode zxiParSetBase::Root() const { return job_->GetRootNode(); }

void zxiParSetBase::WidenBox(cadcam::zx3dBoundingBox& box, const zxMeshArray& meshes,
                             const cadcam::zxCoordinateSystem& workPlane) {
  // Mesh points are in absolute coordinates, so each is converted before it is added. Without
  // meshes the box stays as it was.
  for (const cadcam::zxMesh& mesh : meshes) {
    for (const cadcam::zxPoint3d& point : mesh.GetPoints())
      box.Add(workPlane.AbsoluteCoordToRelativeCoord(point));
  }
}
