#pragma once

#include <zxgeolib/zxParamGroup.h>
#include <zxgeolib/zxSharedParams.h>

// Multi-axis clearing. Its machining type also selects wall, floor or rest finishing.
class zxMultiaxisRoughingBasedTpCalcParams : public zxParamGroup {
 public:
  enum MachiningType : zxCode { kRoughing = 0, kFloor = 2, kWall = 3, kRest = 4 };

  ZX_PARAM(zxCode, MachiningType);
  ZX_PARAM(zxCode, Pattern);
  ZX_PARAM(zxCode, RoughType);
  ZX_PARAM(zxCode, IntermediateSlicesMachiningOrder);
  ZX_PARAM(double, DetectThickerThan);
  ZX_PARAM(zxCode, RoughingUndercutsMode);
  ZX_PARAM(double, ExtendUndercuts);
  ZX_PARAM(double, PartStockToLeave);
  ZX_PARAM(double, FloorStockToLeave);
  ZX_PARAM(double, FixtureStockToLeave);
  ZX_PARAM(bool, CheckWithMachiningSurfacesFlg);
  ZX_PARAM(bool, CheckWithInProcessStockFlg);
  ZX_GROUP(zxMachiningAreaRoughingParams, MachiningAreaRoughingParams);
  ZX_GROUP(zxSharedMiscParams, SharedMiscParams);
};
