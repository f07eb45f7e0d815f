#pragma once

#include <zxUtil/zxResourceDll.h>
#include <zxgeolib/zxGeoLib.h>
#include <zxpanel/zxParamInteractor.h>

// Answers the dialog's questions about the application around it. The kernel has no view to pick in
// and no geometry of its own, so but for the units and the resources every answer is empty.
class zxiParamInteractor : public zxParamInteractor {
 public:
  zxiParamInteractor(const zxGeoLib* geoLib, const misc::zxResourceDll* resources,
                     const misc::zxResourceDll* exceptionTexts)
      : geoLib_(geoLib), resources_(resources), exceptionTexts_(exceptionTexts) {}

  bool IsFeatureAvailable() const override { return false; }
  bool IsFeatureEnabled() const override { return IsFeatureAvailable(); }
  misc::zxstring GetResourceName() const override { return resources_->GetName(); }
  misc::zxstring GetExceptionResourceName() const override { return exceptionTexts_->GetName(); }
  measures::zxUnitsFactory::Units GetUnits() const override { return geoLib_->GetUnits(); }
  int CountSelectedEntities() const override { return 0; }
  misc::zxAutoPointer<cadcam::zxMesh> GetStockMesh() const override { return {}; }
  std::vector<cadcam::zxPoint3d> GetSelectedPoints() const override { return {}; }
  cadcam::zx3dBoundingBox GetBoundingBox() const override { return {}; }
  zxUserDefinedParams GetUserDefinedParams() const override { return {}; }
  void SelectGeometry() override {}

 private:
  const zxGeoLib* geoLib_;
  const misc::zxResourceDll* resources_;
  const misc::zxResourceDll* exceptionTexts_;
};
