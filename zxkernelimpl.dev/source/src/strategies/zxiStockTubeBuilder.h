#pragma once

#include <zxUtil/zxAutoPointer.h>
#include <zxUtil/zxTMesh.h>

#include <cstdint>
#include <vector>

// Makes the bar stock of the rotary strategies: a closed cylinder about the X axis.
class zxiStockTubeBuilder {
 public:
  // Throws the parameter error of "surfaceTolerance" for a tolerance that no ring of reasonable
  // size can meet. The radius must be above 0.
  static misc::zxAutoPointer<cadcam::zxMesh> BuildTube(double lowerX, double upperX, double radius,
                                                       double tolerance);

 private:
  struct MeshLists {
    std::vector<cadcam::zxPoint3d> points;
    std::vector<cadcam::zxTriangle> triangles;
  };

  static void AddCapFan(MeshLists& mesh, const std::vector<cadcam::zxPoint3d>& ring,
                        const cadcam::zxPoint3d& normal, uint32_t centre);
  static void AddSide(MeshLists& mesh, uint32_t lowerRing, uint32_t segments);
};
