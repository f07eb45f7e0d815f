#pragma once

#include <zxgeolib/zxParamGroup.h>
#include <zxgeolib/zxSharedParams.h>

// The stock that operations are checked against.
class zxCollCtrlOpStockParams : public zxParamGroup {
  ZX_PARAM(bool, UseStockFlg);
  ZX_PARAM(zxCode, StockType);
  ZX_PARAM(zxCode, StockDirection);
  ZX_PARAM(double, StockDefTolerance);
  ZX_PARAM(bool, AllowSmallGapFlg);
  ZX_GROUP(zxPercentOrValueParameter, AllowSmallGapSize);
};

// Which parts of the tool are checked against one group of meshes, and at what distance.
class zxCollCtrlOpCustomStockParams : public zxParamGroup {
 public:
  explicit zxCollCtrlOpCustomStockParams(measures::zxUnitsFactory::Units) {}

  ZX_PARAM(bool, StatusFlg);
  ZX_PARAM(double, StockToLeave);
  ZX_PARAM(bool, CheckToolTip);
  ZX_PARAM(bool, CheckTipRadius);
  ZX_PARAM(bool, CheckToolShaft);
  ZX_PARAM(bool, CheckArbor);
  ZX_PARAM(bool, CheckHolder);
  ZX_PARAM(bool, CustomToolPartsForLinksFlag);
  ZX_PARAM(bool, CheckToolTipForLinks);
  ZX_PARAM(bool, CheckTipRadiusForLinks);
  ZX_PARAM(bool, CheckToolShaftForLinks);
  ZX_PARAM(bool, CheckArborForLinks);
  ZX_PARAM(bool, CheckHolderForLinks);
};

// One collision check with its set of check surfaces and its remedy.
class zxCollCtrlOpParams : public zxParamGroup {
  ZX_PARAM(bool, EnabledFlg);
  ZX_PARAM(zxCode, Strategy);
  ZX_PARAM(zxCode, TiltingMethod);
  ZX_PARAM(zxCode, CollLeaveOutPntsType);
  ZX_PARAM(bool, ExtendToolToInfinityFlg);

  // What is checked
  ZX_PARAM(bool, UseCheckSurfacesFlg);
  ZX_PARAM(double, CheckSurfacesClearance);
  ZX_PARAM(double, DriveSurfacesClearance);
  ZX_PARAM(bool, UseCustomStockFlag);
  ZX_PARAM(double, CustomStockTolerance);
  ZX_LIST(zxCollCtrlOpCustomStockParams, CustomStockParams);

  // Tilting away
  ZX_PARAM(zxCode, AutomaticTiltingType);
  ZX_PARAM(zxCode, AutomaticTiltingPreference);
  ZX_PARAM(bool, AbsoluteSideTiltLimitsFlg);
  ZX_PARAM(double, AutomaticTiltingMinTiltAngle);
  ZX_PARAM(double, AutomaticTiltingMaxTiltAngle);
  ZX_PARAM(double, AutomaticTiltingMinRotaryAngle);
  ZX_PARAM(double, AutomaticTiltingMaxRotaryAngle);
  ZX_PARAM(zxCode, AutomaticTiltingRotaryAxis);
  ZX_PARAM(zxAxisDefinition, AutomaticTiltingRotaryAxisDef);
  ZX_PARAM(bool, MinimizeTiltingFlg);
  ZX_PARAM(bool, TiltRateFlg);
};

// Collision control: the clearances around the tool and the checks.
class zxCollCtrlParams : public zxParamGroup {
 public:
  static constexpr std::size_t kOperationCount = 4;

  zxCollCtrlParams() { SetOperations(std::vector<zxCollCtrlOpParams>(kOperationCount)); }

  ZX_PARAM(zxCode, ClearanceType);
  ZX_PARAM(double, ToolShaftUpperClearance);
  ZX_PARAM(double, ArborUpperClearance);
  ZX_PARAM(double, HolderUpperClearance);
  ZX_PARAM(bool, CheckLinkMovesFlg);
  ZX_PARAM(bool, TrimContourForSafeRetractFlg);
  ZX_PARAM(bool, ReportRemainingCollisionsFlg);

  // Operation n goes with the geometry inputs that end in the number n + 1.
  ZX_LIST(zxCollCtrlOpParams, Operations);
};
