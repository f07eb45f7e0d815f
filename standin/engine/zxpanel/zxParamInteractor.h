#pragma once

#include <zxUtil/zx3dBoundingBox.h>
#include <zxUtil/zxAutoPointer.h>
#include <zxUtil/zxTMesh.h>
#include <zxUtil/zxstring.h>

#include <vector>

// Settings of the application's own that the dialog shows beside the engine's.
struct zxUserDefinedParams {
  std::vector<misc::zxstring> lines;
};

// What the parameter dialog may ask of the application around it.
class zxParamInteractor {
 public:
  virtual ~zxParamInteractor() = default;

  virtual bool IsFeatureAvailable() const = 0;
  virtual bool IsFeatureEnabled() const = 0;
  virtual misc::zxstring GetResourceName() const = 0;
  virtual misc::zxstring GetExceptionResourceName() const = 0;
  virtual measures::zxUnitsFactory::Units GetUnits() const = 0;
  virtual int CountSelectedEntities() const = 0;
  virtual misc::zxAutoPointer<cadcam::zxMesh> GetStockMesh() const = 0;
  virtual std::vector<cadcam::zxPoint3d> GetSelectedPoints() const = 0;
  virtual cadcam::zx3dBoundingBox GetBoundingBox() const = 0;
  virtual zxUserDefinedParams GetUserDefinedParams() const = 0;
  virtual void SelectGeometry() = 0;
};
