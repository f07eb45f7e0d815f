/*
 * Adds the settings for deburring edges as one more parameter group: how edges are found, how the
 * tool meets them and how corners are treated. It only stores values, and modes are kept as plain
 * zxCode numbers.
 */
#pragma once

#include <zxgeolib/zxParamGroup.h>

// The deburring of a model's edges.
class zxDeburringParams : public zxParamGroup {
 public:
  // The numbers are given explicitly because the parameter stores the number and not the name;
  // changing one changes the meaning of values already stored.
  enum MachiningType : zxCode {
    kThreeAxis = 0,
    kFourAxisToRotaryAxis = 1,
    kFourAxisTilted = 2,
    kFiveAxisFixed = 3,
    kFiveAxis = 4,
  };

  ZX_PARAM(bool, UseNewDeburringParamsFlg);
  ZX_PARAM(zxCode, PathDirection);
  ZX_PARAM(double, ExtensionLength);
  ZX_PARAM(double, LeadRadius);
  ZX_PARAM(double, LeadMinRadius);

  // Tool axis and contact
  ZX_PARAM(zxCode, MachiningType);
  ZX_PARAM(zxCode, TiltingStrategy);
  ZX_PARAM(bool, TiltRangeFlg);
  ZX_PARAM(bool, AvoidTipPointInEdgeFlg);
  ZX_PARAM(zxCode, ToolContactMode);
  // A single number in spite of its name, not a point in space.
  ZX_PARAM(double, FixedToolContactPoint);

  // Edge detection
  ZX_PARAM(zxCode, EdgeSelectionMode);
  ZX_PARAM(double, MinEdgeAngle);
  ZX_PARAM(double, MinEdgeLength);
  ZX_PARAM(bool, IncludeUnsharpEdgesFlg);
  ZX_PARAM(bool, IncludeVerticalEdgesFlg);
  ZX_PARAM(bool, IncludeCircularHolesFlg);
  ZX_PARAM(bool, HoleDiameterRangeFlg);
  ZX_PARAM(double, MinHoleDiameter);
  ZX_PARAM(double, MaxHoleDiameter);
  ZX_PARAM(zxCode, LimitDetectionMode);
  // The axis keeps its direction at whatever length it was given, so a height measured along it
  // needs that direction scaled to length one first.
  ZX_PARAM(zxAxisDefinition, LimitDetectionByHeightAxis);
  ZX_PARAM(double, LimitDetectionByHeightStart);
  ZX_PARAM(double, LimitDetectionByHeightEnd);

  // Edge shape
  ZX_PARAM(zxCode, GougeSizeMode);
  ZX_PARAM(double, GougeSize);
  ZX_PARAM(bool, AllowAsymmetricFlankMillingFlg);
  ZX_PARAM(bool, AllowAsymmetricSphereMillingFlg);
  ZX_PARAM(zxCode, MultiCutsEdgeShape);
  ZX_PARAM(int, MultiCutsCount);
  ZX_PARAM(bool, MultiCutsSpiralizeClosedContoursFlg);

  // Inner corners
  ZX_PARAM(zxCode, InnerCornerMode);
  ZX_PARAM(bool, LoopOnReliefCutFlg);
  ZX_PARAM(double, LoopOnReliefCutRadius);
};
