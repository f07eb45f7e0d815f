#pragma once

#include <zxgeolib/zxParamGroup.h>

// The finishing of walls or of floors. Contact heights are fractions of the tool's profile.
class zxWaflFinishingParams : public zxParamGroup {
  ZX_PARAM(zxCode, Pattern);
  ZX_PARAM(zxCode, GuideCurveType);
  ZX_PARAM(double, ContactHeightOnToolProfile);
  ZX_PARAM(double, MinimumContactHeightOnToolProfile);
  ZX_PARAM(double, MaximumContactHeightOnToolProfile);
  ZX_PARAM(double, LeadAngleDeg);
  ZX_PARAM(double, MinimumLeadAngleDeg);
  ZX_PARAM(double, MaximumLeadAngleDeg);
};

// The finishing of what is left between walls and floors.
class zxWaflRestFinishingParams : public zxParamGroup {
  ZX_PARAM(zxCode, ContainmentFillMode);
  ZX_PARAM(int, NumberOfCutsAlongContainment);
  ZX_PARAM(zxCode, GuideCurveTypeCloseToFloor);
  ZX_PARAM(zxCode, GuideCurveTypeOtherAreas);
  ZX_PARAM(double, TiltAngleDegRelativeToFloorNormal);
  ZX_PARAM(double, MinimumContactHeightOnToolProfile);
  ZX_PARAM(double, MaximumContactHeightOnToolProfile);
};

// Wall and floor finishing.
class zxWaflParams : public zxParamGroup {
  ZX_PARAM(bool, UseNewWaflParamsFlg);
  ZX_PARAM(double, PartClearance);
  ZX_PARAM(double, FloorStockToLeave);
  ZX_PARAM(double, WallStockToLeave);
  ZX_PARAM(zxCode, ContainmentType);
  ZX_PARAM(zxCode, TiltingStrategy);
  ZX_PARAM(double, LeadRadius);
  ZX_PARAM(double, MinimumLeadRadius);
  ZX_PARAM(double, LinkGapSizePercent);
  ZX_GROUP(zxWaflFinishingParams, FloorFinishingParams);
  ZX_GROUP(zxWaflFinishingParams, WallFinishingParams);
  ZX_GROUP(zxWaflRestFinishingParams, RestFinishingParams);
};
