#pragma once

#include <zxgeolib/zxParamGroup.h>

// The shape of a lead-in or lead-out move.
class zxLeadParams : public zxParamGroup {
  ZX_PARAM(zxCode, Type);
  ZX_PARAM(zxCode, DefinitionMode);
  ZX_PARAM(zxCode, AxisOrientation);
  ZX_PARAM(zxCode, AutomaticArcAxisOrientation);
  ZX_PARAM(bool, UseWidthLength);
  ZX_PARAM(double, ArcRadius);
  ZX_PARAM(double, MinArcRadius);
  ZX_PARAM(double, ArcSweep);
  ZX_PARAM(double, ArcDiaOverToolDia);
};

// The leads of one class of contours.
class zxLeadInOutController : public zxParamGroup {
  ZX_PARAM(bool, LeadInFlg);
  ZX_GROUP(zxLeadParams, LeadInParams);
  ZX_PARAM(bool, LeadOutFlg);
  ZX_GROUP(zxLeadParams, LeadOutParams);
};

// Whether one end of a link has a lead or a ramp.
class zxLeadSwitch : public zxParamGroup {
  ZX_PARAM(bool, EnabledFlg);
};

// How the tool gets from the end of one cut to the start of the next.
class zxMoveHandling : public zxParamGroup {
  ZX_PARAM(zxCode, Action);
  ZX_GROUP(zxLeadSwitch, Entry);
  ZX_GROUP(zxLeadSwitch, Exit);
};

// One kind of link. Moves up to the gap size are small, longer ones large.
class zxInterlinkHandeler : public zxParamGroup {
  ZX_PARAM(double, GapSize);
  ZX_GROUP(zxMoveHandling, SmallMoveHandling);
  ZX_GROUP(zxMoveHandling, LargeMoveHandling);
};

class zxGapsAlongCut : public zxInterlinkHandeler {};
class zxLinkBetweenSlices : public zxInterlinkHandeler {};

class zxFirstEntry : public zxLeadSwitch {
  ZX_PARAM(zxCode, Type);
};

class zxLastExit : public zxLeadSwitch {
  ZX_PARAM(zxCode, Type);
};

// Everything about the moves between cuts.
class zxLinkParams : public zxParamGroup {
  ZX_GROUP(zxFirstEntry, FirstEntry);
  ZX_GROUP(zxLastExit, LastExit);
  ZX_GROUP(zxGapsAlongCut, GapsAlongCut);
  ZX_GROUP(zxLinkBetweenSlices, LinkBetweenSlices);
  ZX_GROUP(zxInterlinkHandeler, LinkBetweenPasses);
  ZX_GROUP(zxInterlinkHandeler, LinkBetweenRegions);

  ZX_GROUP(zxLeadParams, LeadInDefaultParams);
  ZX_GROUP(zxLeadParams, LeadOutDefaultParams);
  ZX_GROUP(zxLeadInOutController, LastClosedContours);
  ZX_GROUP(zxLeadInOutController, OpenContours);

  // Distances
  ZX_PARAM(double, FeedPlaneIncremental, 2.0);
  ZX_PARAM(bool, UserDefinedExitFeedDistanceFlg);
  ZX_PARAM(double, ApproachFeedPlaneIncremental);
  ZX_PARAM(double, RetractFeedPlaneIncremental);
  ZX_PARAM(double, RetractPlaneIncremental, 10.0);
  ZX_PARAM(double, AirMoveSafetyDistance);
  ZX_PARAM(zxCode, FeedDistanceMode);
  ZX_PARAM(double, RadialFeedClearance);
  ZX_PARAM(double, RadialRapidClearance);

  // Clearance area
  ZX_PARAM(zxCode, ClearanceType);
  ZX_PARAM(zxCode, ClearanceAxis);
  ZX_PARAM(double, ClearanceRadius);
  ZX_PARAM(zxCode, ClearancePlaneHeightDefinition);
  ZX_PARAM(double, ClearancePlaneHeight);
  ZX_PARAM(zxParamPoint, PlaneCustomDirection);
  ZX_PARAM(bool, UseLocalizedClearancePlaneFlg);
  ZX_PARAM(zxCode, CylinderThroughPointDefinition);
  ZX_PARAM(zxParamPoint, CylinderThroughPoint);
  ZX_PARAM(zxParamPoint, CylinderCustomDirection);
  ZX_PARAM(zxCode, CylinderClearanceRadiusDefinition);
  ZX_PARAM(zxCode, ClearanceSpherePositionDefinition);
  ZX_PARAM(zxParamPoint, SphereAroundPoint);
  ZX_PARAM(zxCode, ClearanceSphereRadiusDefinition);

  // Tool axis on links
  ZX_PARAM(double, AngleStepForRapidMoves);
  ZX_PARAM(double, AngleStepForFeedMoves);
  ZX_PARAM(bool, ChangeToolDir2ClearanceDirFlg);
  ZX_PARAM(double, ToolInitialOrientationDistance);
  ZX_PARAM(zxCode, LinksBetweenToolAxisType);
  ZX_PARAM(zxCode, LinksBetweenToolAxisOrientation);

  // Shape of links
  ZX_PARAM(bool, LinkSmoothingFlg);
  ZX_PARAM(bool, ArcFitRapidDistanceFlg);
  ZX_PARAM(bool, ArcFitFeedDistanceFlg);
  ZX_PARAM(bool, SkipDefaultFallBackSequenceFlg);
  ZX_PARAM(bool, RetractAfterMaxDepthFlg);
};
