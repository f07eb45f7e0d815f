#include <zxUtil/zxCoordinateSystem.h>

#include <cmath>

namespace cadcam {

bool zxCoordinateSystem::IsCoordinateSystemValid() const {
  const auto isZero = [](double value) { return std::abs(value) <= 1e-5; };
  return origin_.IsFinite() && isZero(dirX_.Length() - 1) && isZero(dirY_.Length() - 1) &&
         isZero(Dot(dirX_, dirY_)) && isZero(Distance(Cross(dirX_, dirY_), dirZ_));
}

zxPoint3d zxCoordinateSystem::AbsoluteCoordToRelativeCoord(const zxPoint3d& point) const {
  return AbsoluteVectorToRelativeVector(point - origin_);
}

zxPoint3d zxCoordinateSystem::RelativeCoordToAbsoluteCoord(const zxPoint3d& point) const {
  return origin_ + RelativeDirToAbsoluteDir(point);
}

zxPoint3d zxCoordinateSystem::AbsoluteVectorToRelativeVector(const zxPoint3d& vector) const {
  return {Dot(vector, dirX_), Dot(vector, dirY_), Dot(vector, dirZ_)};
}

zxPoint3d zxCoordinateSystem::AbsoluteDirToRelativeDir(const zxPoint3d& direction) const {
  return AbsoluteVectorToRelativeVector(direction);
}

zxPoint3d zxCoordinateSystem::RelativeDirToAbsoluteDir(const zxPoint3d& direction) const {
  return dirX_ * direction.x + dirY_ * direction.y + dirZ_ * direction.z;
}

}  // namespace cadcam
