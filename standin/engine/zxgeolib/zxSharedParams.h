/*
 * Declares typed, named settings on classes derived from zxParamGroup and calculates nothing.
 * zxTriangleMeshBasedTpCalcParams nests the roughing and the containment groups, so a setting
 * added or renamed here changes that block as well.
 */
#pragma once

// Parameter groups that occur in more than one calculation method.

#include <zxgeolib/zxParamGroup.h>

class zxPercentOrValueParameter : public zxParamGroup {
  ZX_PARAM(double, Value);
};

class zxSharedMiscParams : public zxParamGroup {
  ZX_PARAM(bool, UseMinimumDistanceFlg);
  ZX_PARAM(double, DeviationFactor);
  ZX_PARAM(zxCode, Offset2dContainmentMethod);
  ZX_PARAM(double, Offset2dContainmentValue);
  ZX_PARAM(bool, MaintainCuttingDirectionForClosedCutsFlg);
};

// The depth steps of roughing and the intermediate slices between them.
class zxMachiningAreaRoughingParams : public zxParamGroup {
  ZX_PARAM(zxCode, DepthStepMode);
  ZX_PARAM(double, DepthStep);
  ZX_PARAM(double, DepthStepPercentage);
  ZX_PARAM(bool, FirstDepthStepFlg);
  ZX_PARAM(bool, FinalDepthStepFlg);
  ZX_PARAM(bool, AdditionalCutsFlg);

  // From here to DetectThickerThanOfIntermediateSlices the settings concern the slices between
  // depth steps. These have a mode and a step of their own, apart from DepthStepMode and DepthStep
  // above.
  ZX_PARAM(bool, IntermediateSlicesFlg);
  ZX_PARAM(zxCode, DepthStepModeOfIntermediateSlices);
  ZX_PARAM(double, DepthStepOfIntermediateSlices);
  ZX_PARAM(bool, MinDepthStepOfIntermediateSlicesFlg);
  ZX_PARAM(double, MinDepthStepOfIntermediateSlices);
  ZX_PARAM(double, DetectThickerThanOfIntermediateSlices);

  ZX_PARAM(double, DetectThickerThan);
  ZX_PARAM(bool, RemoveStockPillarsFlg);
  ZX_PARAM(bool, RestRoughingFlg);
};
