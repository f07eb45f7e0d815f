#pragma once

#include <zxUtil/zxAutoPointer.h>
#include <zxUtil/zxTMesh.h>

namespace cadcam {

// A cylinder between the centres of its ends; the shape flags say which of its faces it has.
template <class T>
struct zxCylinder {
  static constexpr unsigned kSide = 1;
  static constexpr unsigned kFirstCap = 2;
  static constexpr unsigned kSecondCap = 4;
  static constexpr unsigned kClosed = kSide | kFirstCap | kSecondCap;

  zxTPoint3d<T> firstCentre;
  zxTPoint3d<T> secondCentre;
  T radius{};
  unsigned shapeFlags = kClosed;
};

class zxMeshFactory {
 public:
  // A mesh within the tolerance of the cylinder, with its normals pointing outwards. Throws for a
  // cylinder without length or radius.
  static misc::zxAutoPointer<zxMesh> CreateFromShape(const zxCylinder<double>& cylinder,
                                                     measures::zxUnitsFactory::Units units,
                                                     double tolerance);
};

}  // namespace cadcam
