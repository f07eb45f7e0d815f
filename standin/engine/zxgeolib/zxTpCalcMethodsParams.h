/*
 * Joins the choice of a calculation method with the parameter blocks of the methods. The blocks
 * stand side by side, whichever method is set, so reading the right one depends on checking Method
 * first.
 */
#pragma once

#include <zxgeolib/zxDeburringParams.h>
#include <zxgeolib/zxMultiaxisRoughingBasedTpCalcParams.h>
#include <zxgeolib/zxParamGroup.h>
#include <zxgeolib/zxRotaryMachiningBasedTpCalcParams.h>
#include <zxgeolib/zxSwarfMillingBasedTpCalcParams.h>
#include <zxgeolib/zxTriangleMeshBasedTpCalcParams.h>
#include <zxgeolib/zxWaflParams.h>

// Holds the smoothing mode alone; the geodesic pattern and containment are set in
// zxTriangleMeshBasedTpCalcParams.
class zxGeodesicParams : public zxParamGroup {
  ZX_PARAM(zxCode, MorphPatternSmoothingMode);
};

// The calculation method and one block of parameters for each method.
class zxTpCalcMethodsParams : public zxParamGroup {
 public:
  // The numbers have gaps and are written out because Method stores them as a zxCode; a new method
  // must not shift the others.
  enum Method : zxCode {
    kTriangleMesh = 1,
    kSwarf = 7,
    kMultiaxis = 12,
    kRotary = 16,
    kGeodesic = 17,
    kDeburring = 24,
  };

  ZX_PARAM(zxCode, Method);
  ZX_GROUP(zxTriangleMeshBasedTpCalcParams, TriangleMeshBasedTpCalcParams);
  ZX_GROUP(zxSwarfMillingBasedTpCalcParams, SwarfMillingBasedTpCalcParams);
  ZX_GROUP(zxMultiaxisRoughingBasedTpCalcParams, MultiaxisRoughingBasedTpCalcParams);
  ZX_GROUP(zxWaflParams, WaflParams);
  ZX_GROUP(zxRotaryMachiningBasedTpCalcParams, RotaryMachiningBasedTpCalcParams);
  ZX_GROUP(zxGeodesicParams, GeodesicParams);
  ZX_GROUP(zxDeburringParams, DeburringParams);
};
