#pragma once

#include <zxUtil/zx3dBoundingBox.h>
#include <zxUtil/zxCurve.h>
#include <zxUtil/zxException.h>
#include <zxUtil/zxTMesh.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace cadcam {

// A value for each control point of a surface, reached as matrix[u][v].
template <class T>
class zx2dMatrix {
 public:
  zx2dMatrix(size_t uCount, size_t vCount, const T& value = T())
      : uCount_(uCount), vCount_(vCount), values_(uCount * vCount, value) {}

  size_t GetUCount() const { return uCount_; }
  size_t GetVCount() const { return vCount_; }
  std::span<T> operator[](size_t u) { return {values_.data() + u * vCount_, vCount_}; }
  std::span<const T> operator[](size_t u) const { return {values_.data() + u * vCount_, vCount_}; }

 private:
  size_t uCount_, vCount_;
  std::vector<T> values_;
};

using zx2dPoint3dMatrix = zx2dMatrix<zxPoint3d>;
using zx2dWeightMatrix = zx2dMatrix<double>;

class zxUVKnotVectors {
 public:
  zxUVKnotVectors(size_t uCount, size_t vCount) : u_(uCount), v_(vCount) {}
  static zxUVKnotVectors From(std::vector<double> uKnots, std::vector<double> vKnots);

  void SetUKnot(size_t index, double knot);
  void SetVKnot(size_t index, double knot);
  const std::vector<double>& GetUKnots() const { return u_; }
  const std::vector<double>& GetVKnots() const { return v_; }

 private:
  std::vector<double> u_, v_;
};

}  // namespace cadcam

// A boundary in a surface's parameter plane, of either winding. An open curve is taken as closed
// by a straight line.
class zxTrimLoop {
 public:
  explicit zxTrimLoop(zxCurve curve) : curve_(std::move(curve)) {}

  const zxCurve& GetCurve() const { return curve_; }

 private:
  zxCurve curve_;
};

// A box in the parameter plane that holds all the loops.
cadcam::zx3dBoundingBox BoundsOf(const std::vector<zxTrimLoop>& loops);

// A trimmed NURBS surface, which may carry a mesh of itself. Its normal is dS/du x dS/dv, or the
// opposite when it is reversed. The constructor refuses invalid data with a zxException. Copies
// share their storage.
class zxSurface {
 public:
  // With an outer loop the surface is what lies inside an odd number of the loops. Without one
  // its own edge is the outer loop.
  zxSurface(cadcam::zx2dPoint3dMatrix points, cadcam::zx2dWeightMatrix weights, int uDegree,
            int vDegree, cadcam::zxUVKnotVectors knots, std::vector<zxTrimLoop> trimLoops = {},
            bool hasOuterLoop = false);

  const cadcam::zx2dPoint3dMatrix& GetPoints() const { return shape_->points; }
  const cadcam::zx2dWeightMatrix& GetWeights() const { return shape_->weights; }
  int GetUDegree() const { return shape_->uDegree; }
  int GetVDegree() const { return shape_->vDegree; }
  const std::vector<double>& GetUKnots() const { return shape_->knots.GetUKnots(); }
  const std::vector<double>& GetVKnots() const { return shape_->knots.GetVKnots(); }
  const std::vector<zxTrimLoop>& GetTrimLoops() const { return shape_->trimLoops; }
  bool HasOuterLoop() const { return shape_->hasOuterLoop; }

  // Ignores the trim loops. A parameter beyond an edge gives that edge.
  cadcam::zxPoint3d Evaluate(double u, double v) const;

  bool IsReversed() const { return reversed_; }
  // Leaves a carried mesh as it is.
  void SetReversed(bool reversed) { reversed_ = reversed; }

  bool HasMesh() const { return mesh_.has_value(); }
  // Throws when there is none.
  const cadcam::zxMesh& GetMesh() const;
  void SetMesh(cadcam::zxMesh mesh) { mesh_ = std::move(mesh); }

 private:
  struct Shape {
    cadcam::zx2dPoint3dMatrix points;
    cadcam::zx2dWeightMatrix weights;
    int uDegree, vDegree;
    cadcam::zxUVKnotVectors knots;
    std::vector<zxTrimLoop> trimLoops;
    bool hasOuterLoop;
  };

  std::shared_ptr<const Shape> shape_;
  std::optional<cadcam::zxMesh> mesh_;
  bool reversed_ = false;
};
