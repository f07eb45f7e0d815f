/*
 * Declares the settings for tilting the tool: the number of output axes, the tilt strategy, angles
 * relative to the cutting direction, and limits. The small group for that direction is nested in
 * the main class, and no tilt is calculated here.
 */
#pragma once

#include <zxgeolib/zxParamGroup.h>

class zxTiltRelativeToCutDirParams : public zxParamGroup {
  ZX_PARAM(bool, AllowFlipSideDirFlg);
  ZX_PARAM(double, GradualLeadAngleChange);
  ZX_PARAM(double, GradualSideTiltAngleChange);
  ZX_PARAM(bool, AlignToolAxisToPlanarSurfEdgesFlg);
  ZX_PARAM(bool, ImproveSideTiltForTwistedSurfsFlg);
};

// How the tool is tilted. Angles are in degrees.
class zxToolAxisControlParams : public zxParamGroup {
 public:
  // CurOutputType carries the bare number, so changing one of these changes the meaning of values
  // already set.
  enum OutputType : zxCode { kFiveAxis = 0, kFourAxis = 1, kThreeAxis = 2 };

  // Starts as kThreeAxis, which is 2; a plain zero would mean kFiveAxis.
  ZX_PARAM(zxCode, CurOutputType, kThreeAxis);
  ZX_PARAM(bool, RunTool);
  ZX_PARAM(bool, CommonDirectionFlg);

  // Four axes
  ZX_PARAM(zxAxisDefinition, Cur4AxisDef);
  ZX_PARAM(double, Locked5thAxisValue);
  ZX_PARAM(bool, PointToolToRotAxisFlg);
  ZX_PARAM(double, AxisOffset);

  // Tilting
  ZX_PARAM(zxCode, TiltStrategy);
  ZX_PARAM(double, TiltAngleFixed);
  ZX_PARAM(double, RotaryAngle);
  ZX_PARAM(zxCode, TiltAxis);
  ZX_PARAM(zxAxisDefinition, TiltAxisDef);
  ZX_PARAM(zxCode, PointTiltType);
  ZX_PARAM(zxParamPoint, TiltPoint);
  ZX_PARAM(zxCode, CurCurvTiltType);

  // Tilting relative to the cutting direction
  ZX_PARAM(double, LeadAngle);
  ZX_PARAM(double, SideTiltAngle);
  ZX_PARAM(zxCode, SideTiltBy);
  ZX_PARAM(zxCode, CurSideTiltDefType);
  ZX_GROUP(zxTiltRelativeToCutDirParams, TiltRelativeToCutDirParams);

  // Limits
  ZX_PARAM(bool, LimitsFlg);
  ZX_PARAM(bool, WOrtAngleLimitFlg);
  // Start and end are two separate angles, switched by WOrtAngleLimitFlg rather than by a special
  // value.
  ZX_PARAM(double, WOrtAngleLimitStart);
  ZX_PARAM(double, WOrtAngleLimitEnd);
  ZX_PARAM(zxCode, ToolConeAxisType);
  ZX_PARAM(zxAxisDefinition, ToolConeAxisUserDefDirDef);
};
