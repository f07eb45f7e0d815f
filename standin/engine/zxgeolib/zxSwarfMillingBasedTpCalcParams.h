/*
 * Declares the settings for milling walls with the side of the tool, grouped by geometry, tool
 * axis, slices and layers, corners, and collisions. It holds values only. zxTpCalcMethodsParams
 * nests the main class as one of its blocks, and the main class in turn nests zxExtensionParams.
 */
#pragma once

#include <zxgeolib/zxParamGroup.h>

// How far passes run on beyond their ends.
class zxExtensionParams : public zxParamGroup {
  ZX_PARAM(zxCode, ExtensionType);
  // Start and end are separate values, so a pass can run on by 2 at its start and by 0 at its end.
  ZX_PARAM(double, ExtensionAtStart);
  ZX_PARAM(double, ExtensionAtEnd);
};

// The milling of walls with the side of the tool.
class zxSwarfMillingBasedTpCalcParams : public zxParamGroup {
  // Geometry
  ZX_PARAM(bool, SwarfSurfsFlg);
  ZX_PARAM(bool, AutomaticCurveDetectionFlg);
  ZX_PARAM(bool, SwapCurvesFlg);
  ZX_PARAM(zxCode, CuttingSide);
  ZX_PARAM(bool, CompensateToFloorSurfsFlg);
  ZX_PARAM(zxCode, SwarfDropToolToFloor);
  ZX_PARAM(double, FloorClearance);
  ZX_PARAM(zxCode, StartPointMode);
  ZX_PARAM(zxParamPoint, StartPoint);
  ZX_GROUP(zxExtensionParams, ExtensionParams);

  // Tool axis
  ZX_PARAM(zxCode, SwarfingMode);
  ZX_PARAM(double, FanningDistance);
  ZX_PARAM(bool, SupportByTiltLinesFlg);
  ZX_PARAM(bool, MinimizeRotationAxisChangesFlg);

  // Slices and layers
  ZX_PARAM(zxCode, MulticutSlicesPattern);
  ZX_PARAM(zxCode, SlicesCreationMode);
  ZX_PARAM(int, NumberOfSlices);
  ZX_PARAM(double, SlicesDistance);
  ZX_PARAM(zxCode, SlicesDirectionType);
  ZX_PARAM(bool, CutFromBottomFlg);
  ZX_PARAM(int, NumberOfLayers);
  ZX_PARAM(double, LayersDistance);
  ZX_PARAM(zxCode, MachineBy);
  ZX_PARAM(zxCode, SortingMode);
  ZX_PARAM(zxCode, ShiftType);
  ZX_PARAM(double, ShiftStart);
  ZX_PARAM(double, ShiftEnd);

  // Corners
  ZX_PARAM(zxCode, InsideCornersHandling);
  ZX_PARAM(double, InsideCornersRoundCornerRadius);
  ZX_PARAM(zxCode, OutsideCornersHandling);
  ZX_PARAM(double, OutsideCornersLoopRadius);

  // Gouges and collisions
  ZX_PARAM(zxCode, GougeAndExcessHandling);
  ZX_PARAM(double, GougeAllowanceTolerance);
  ZX_PARAM(double, ExcessMaterialAllowance);
  // Six flags combine two kinds of surface, the swarf surfaces and the additional check surfaces,
  // with three responses: degouge, relink and retract. They are independent, so a surface kind can
  // be switched on for one response and off for another.
  ZX_PARAM(bool, CheckSwarfSurfacesForDegouge);
  ZX_PARAM(bool, CheckAdditionalCheckSurfacesForDegouge);
  ZX_PARAM(bool, CheckSwarfSurfacesForRelink);
  ZX_PARAM(bool, CheckAdditionalCheckSurfacesForRelink);
  // This clearance and the code for the tool parts below belong to relinking; the flags for
  // degouging and retracting have no such values beside them here.
  ZX_PARAM(double, CheckFacesClearanceForRelink);
  ZX_PARAM(zxCode, ToolPartsToCollisionCheckForRelinking);
  ZX_PARAM(bool, CheckSwarfSurfacesForRetract);
  ZX_PARAM(bool, CheckAdditionalCheckSurfacesForRetract);
};
