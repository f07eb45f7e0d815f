#pragma once

#include <zxUtil/zxTPoint.h>

namespace cadcam {

// An origin and three axes, all in absolute coordinates. A new one is the absolute system itself.
class zxCoordinateSystem {
 public:
  zxCoordinateSystem() = default;
  zxCoordinateSystem(const zxPoint3d& origin, const zxPoint3d& dirX, const zxPoint3d& dirY,
                     const zxPoint3d& dirZ)
      : origin_(origin), dirX_(dirX), dirY_(dirY), dirZ_(dirZ) {}

  const zxPoint3d& GetOrigin() const { return origin_; }
  const zxPoint3d& GetDirX() const { return dirX_; }
  const zxPoint3d& GetDirY() const { return dirY_; }
  const zxPoint3d& GetDirZ() const { return dirZ_; }
  void SetOrigin(const zxPoint3d& origin) { origin_ = origin; }
  void SetDirX(const zxPoint3d& direction) { dirX_ = direction; }
  void SetDirY(const zxPoint3d& direction) { dirY_ = direction; }
  void SetDirZ(const zxPoint3d& direction) { dirZ_ = direction; }

  // Finite, right-handed and orthonormal, as nearly as axes written with six decimals are.
  bool IsCoordinateSystemValid() const;

  zxPoint3d AbsoluteCoordToRelativeCoord(const zxPoint3d& point) const;
  zxPoint3d RelativeCoordToAbsoluteCoord(const zxPoint3d& point) const;

  // Vectors and directions are only turned; they keep their length.
  zxPoint3d AbsoluteVectorToRelativeVector(const zxPoint3d& vector) const;
  zxPoint3d AbsoluteDirToRelativeDir(const zxPoint3d& direction) const;
  zxPoint3d RelativeDirToAbsoluteDir(const zxPoint3d& direction) const;

  friend bool operator==(const zxCoordinateSystem&, const zxCoordinateSystem&) = default;

 private:
  zxPoint3d origin_;
  zxPoint3d dirX_{1, 0, 0};
  zxPoint3d dirY_{0, 1, 0};
  zxPoint3d dirZ_{0, 0, 1};
};

}  // namespace cadcam
