#pragma once

#include <zxgeolib/zxParamGroup.h>
#include <zxgeolib/zxSharedParams.h>

// The stock to leave on one array of the rotary machining surfaces.
class zxRotaryMachiningSurfaceOffset : public zxParamGroup {
 public:
  zxRotaryMachiningSurfaceOffset(int index, double offset) {
    SetIndex(index);
    SetOffset(offset);
  }

  ZX_PARAM(int, Index);
  ZX_PARAM(double, Offset);
};

class zxRotaryMachiningContainmentParams : public zxParamGroup {
  ZX_PARAM(bool, EnableContainmentFlg);
  ZX_PARAM(double, AdditionalOffset);
  ZX_PARAM(bool, InvertAreaFlg);
};

class zxRotaryMachiningCornerPegParams : public zxParamGroup {
  ZX_PARAM(bool, IsEnabled);
  ZX_PARAM(zxCode, CornerPegType);
};

// Finishing and pocketing of a part that turns about an axis.
class zxRotaryMachiningBasedTpCalcParams : public zxParamGroup {
  ZX_PARAM(zxCode, MachiningType);
  ZX_PARAM(zxCode, PatternType);
  ZX_PARAM(zxCode, MachineBy);
  ZX_PARAM(zxAxisDefinition, RotationAxis);
  ZX_PARAM(bool, ConeAngleFlg);
  ZX_PARAM(double, ConeAngleValue);
  ZX_PARAM(bool, OffAxisOffsetEnableFlg);
  ZX_GROUP(zxPercentOrValueParameter, OffAxisOffset);
  ZX_LIST(zxRotaryMachiningSurfaceOffset, MachiningSurfacesOffsets);
  ZX_GROUP(zxMachiningAreaRoughingParams, MachiningAreaRoughingParams);

  // Limits
  ZX_PARAM(bool, AxialLimitFlg);
  ZX_PARAM(double, AxialLimitStart, -zxUnlimited);
  ZX_PARAM(double, AxialLimitEnd, zxUnlimited);
  ZX_PARAM(bool, RadialLimitFlg);
  ZX_PARAM(double, RadialLimitStart);
  ZX_PARAM(double, RadialLimitEnd, zxUnlimited);
  ZX_GROUP(zxRotaryMachiningContainmentParams, RotaryMachiningContainmentParams);

  // Contours
  ZX_PARAM(double, SmallContourThresholdValue);
  ZX_PARAM(bool, SmoothCornersFlg);
  ZX_PARAM(double, SmoothDistanceCorners);
  ZX_PARAM(bool, SmoothFinalContourFlg);
  ZX_PARAM(double, SmoothDistanceFinalContour);
  ZX_GROUP(zxRotaryMachiningCornerPegParams, CornerPegParams);
};
