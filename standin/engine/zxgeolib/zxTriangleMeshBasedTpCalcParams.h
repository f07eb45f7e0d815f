/*
 * Declares the settings for roughing on meshes and for geodesic patterns. Small groups for
 * heights, undercuts, holder checks, leads and radius compensation come first, and the main class
 * nests them together with the roughing and containment groups from zxSharedParams.h. The main
 * class is itself a block of zxTpCalcMethodsParams. It only holds values, and the sections inside
 * it follow the stages of a toolpath, from machining area and stock to links, finishing and
 * output.
 */
#pragma once

#include <zxgeolib/zxParamGroup.h>
#include <zxgeolib/zxSharedParams.h>

// Start and end height form one pair; the limit is separate, with a flag, a mode and a height of
// its own.
class zxMachiningAreaHeightsParams : public zxParamGroup {
  ZX_PARAM(zxCode, HeightsType);
  ZX_PARAM(zxCode, AutomaticHeightsType);
  ZX_PARAM(double, StartHeight);
  ZX_PARAM(double, EndHeight);
  ZX_PARAM(bool, LimitHeightFlg);
  ZX_PARAM(zxCode, LimitHeightMode);
  ZX_PARAM(double, LimitHeight);
};

// Not to be confused with StockHasUndercutsFlg in the main class, which is a separate value about
// the stock.
class zxMachiningAreaUndercutsParams : public zxParamGroup {
  ZX_PARAM(bool, UndercutsFlg);
};

class zxDynamicHolderCollCtrlParams : public zxParamGroup {
  ZX_PARAM(bool, CheckWithMachiningSurfacesFlg);
  ZX_PARAM(bool, CheckWithInProcessStockFlg);
  // Shaft, arbor and holder each have their own clearance, so one can be widened without moving
  // the others.
  ZX_PARAM(double, ShaftClearance);
  ZX_PARAM(double, ArborClearance);
  ZX_PARAM(double, HolderClearance);
};

class zxProfilePassLeadsParams : public zxParamGroup {
  // Relative to the tool, unlike ExtensionLength below: 50 per cent is 5 for a tool of diameter 10
  // and 10 for one of diameter 20.
  ZX_PARAM(double, DiameterInPercOfToolDiameter);
  ZX_PARAM(double, SweepAngle);
  ZX_PARAM(double, ExtensionLength);
};

class zxCutterRadiusCompParams : public zxParamGroup {
  ZX_PARAM(zxCode, CompensationType);
  ZX_PARAM(double, CompensationRadius);
};

// Mesh roughing and geodesic machining. The other roughing methods take their ramps, links and
// corner smoothing from here too.
class zxTriangleMeshBasedTpCalcParams : public zxParamGroup {
  ZX_PARAM(zxCode, Pattern);
  ZX_PARAM(zxCode, RoughType);
  ZX_PARAM(bool, ClosedOffsetFlg);
  ZX_PARAM(bool, ReverseCuttingOrderFlg);
  ZX_PARAM(zxCode, IntermediateSlicesMachiningOrder);
  ZX_PARAM(double, DraftAngle);
  ZX_PARAM(bool, FixtureCurvesFlg);
  // The nested groups must be declared before this class, which is why they stand above or come
  // from zxSharedParams.h.
  ZX_GROUP(zxMachiningAreaHeightsParams, MachiningAreaHeightsParams);
  ZX_GROUP(zxMachiningAreaRoughingParams, MachiningAreaRoughingParams);
  ZX_GROUP(zxMachiningAreaUndercutsParams, MachiningAreaUndercutsParams);
  ZX_GROUP(zxDynamicHolderCollCtrlParams, DynamicHolderCollCtrlParams);
  ZX_GROUP(zxSharedMiscParams, SharedMiscParams);

  // Machining directions
  ZX_PARAM(bool, MultipleDirectionsFlg);
  ZX_PARAM(zxCode, MultipleMachiningDirectionsMode);
  // A list of any length, which may also be empty.
  ZX_PARAM(std::vector<zxParamPoint>, MachiningDirectionsForMesh);
  // An int, so fractions are lost: 7.5 would be stored as 7.
  ZX_PARAM(int, SearchAngleIncrement);
  // Starts at 90.0 rather than 0, as a range of 0 would leave no room to tilt.
  ZX_PARAM(double, MaxTiltRange, 90.0);
  ZX_PARAM(double, MaxStockToLeave);

  // Stock
  ZX_PARAM(double, StockTolerance);
  ZX_PARAM(double, StockClearancePercent);
  ZX_PARAM(bool, StockHasUndercutsFlg);
  ZX_PARAM(bool, AllowToolOutsideStockFlg);

  // Silhouette
  ZX_PARAM(bool, SilhouetteContainmentFlg);
  ZX_PARAM(zxCode, SilhouetteContainmentCreationType);
  ZX_PARAM(double, SilhouetteStockRemain);

  // Flat areas
  ZX_PARAM(bool, MachineFlatlandsFlg);
  ZX_PARAM(double, FlatlandToleranceFactor);
  ZX_PARAM(double, MinWidth);
  ZX_PARAM(bool, MaxWidthFlg);

  // Adaptive roughing
  ZX_PARAM(double, MinCurvatureRadiusForAdaptiveRough);
  ZX_PARAM(double, AdaptiveRoughingOverlapThreshold);
  ZX_PARAM(double, AdaptiveRoughingLinkClearanceHeight);
  ZX_PARAM(double, AdaptiveRoughingLinkLengthThresholdFactor);
  ZX_PARAM(bool, AdaptiveRoughingLinksSafeDistanceFlg);
  // Used as a pair with the flag above. The flag carries on or off, so a distance of 0 remains an
  // ordinary value; the maximal link radius below follows the same pattern.
  ZX_PARAM(double, AdaptiveRoughingLinksSafeDistance);
  ZX_PARAM(bool, AdaptiveRoughingMaximalLinkRadiusFlg);
  ZX_PARAM(double, AdaptiveRoughingMaximalLinkRadius);
  ZX_PARAM(bool, AdaptiveRoughingArcLeadsFlg);
  ZX_PARAM(bool, AdaptiveRoughingOverMachineFlg);
  ZX_PARAM(bool, ThinWallRolloverFlg);

  // Ramps
  ZX_PARAM(bool, CenterCuttingToolFlg);
  // Since other roughing methods read the ramps too, a changed meaning here reaches beyond mesh
  // roughing.
  ZX_PARAM(bool, AvoidPlungeFlg);
  ZX_PARAM(zxCode, RampType);
  // The vector keeps its order, so the position of a code is part of the setting, not just its
  // presence.
  ZX_PARAM(std::vector<zxCode>, RampFallBackSequence);
  ZX_PARAM(zxCode, RampMode);
  ZX_PARAM(double, RampAngle);
  ZX_PARAM(double, ConeAngle);
  ZX_PARAM(double, RampLengthPercent);
  ZX_PARAM(bool, UseMinRampDiameterFlg);
  ZX_PARAM(double, MinRampDiameterPercent);

  // Corners
  ZX_PARAM(bool, SmoothCornersFlg);
  ZX_PARAM(double, SmoothCornersFactor);
  // A length of its own beside the factor above; a factor scales something else, so the two
  // numbers cannot be exchanged.
  ZX_PARAM(double, SmoothCornerRadius);
  ZX_PARAM(bool, SmoothFinalPassFlg);
  // Separate from SmoothCornersFactor, so the final pass can be smoothed differently from the
  // passes before it.
  ZX_PARAM(double, SmoothFinalPassFactor);
  ZX_PARAM(bool, RemoveCornerPegsFlg);
  ZX_PARAM(zxCode, CornerPegs);

  // Links
  ZX_PARAM(bool, SmoothLinksFlg);
  ZX_PARAM(double, SmoothLinkGapSize);
  ZX_PARAM(bool, ParallelRoughingSmoothConnectionsFlg);
  ZX_PARAM(double, ParallelRoughingSmoothConnectionRadius);
  ZX_PARAM(bool, LinksStartPointsFlg);
  ZX_PARAM(double, LinksStartPointsShiftDistanceFactor);
  ZX_PARAM(bool, UseDrillPositionsFlg);
  ZX_PARAM(bool, UseLeadOutsFlg);
  ZX_PARAM(double, LeadOutsRadiusFactor);
  ZX_PARAM(bool, OptimizeLeadAndLinkDistancesFlg);

  // Finishing passes
  ZX_PARAM(bool, FinalContourPassFlg);
  ZX_PARAM(double, Spacing);
  ZX_PARAM(zxCode, ProfilePassMachiningOrder);
  // Both groups here serve the profile pass. The compensation class has a general name, and it is
  // the member's name that ties it to this pass.
  ZX_GROUP(zxProfilePassLeadsParams, ProfilePassLeadsParams);
  ZX_GROUP(zxCutterRadiusCompParams, ProfilePassCutterRadiusCompParams);

  // Filtering and output
  ZX_PARAM(zxCode, FilteringMode);
  ZX_PARAM(zxCode, FilteringType);
  // Scales with the tool: 10 per cent means 1 for a diameter of 10 and 2 for a diameter of 20. The
  // segment length below is relative in the same way.
  ZX_PARAM(double, FilteringThresholdInPercOfToolDiameter);
  ZX_PARAM(double, MinimumToolpathSegmentLengthInPercOfToolDiameter);
  ZX_PARAM(zxCode, ToolpathOutputType);
  ZX_PARAM(zxCode, ArcFitPlaneType);
  ZX_PARAM(bool, ArcFitFactorFlg);
  ZX_PARAM(double, ArcFitFactor);
  ZX_PARAM(bool, ArcFitLinksFlg);

  // Geodesic pattern
  ZX_PARAM(zxCode, GeodesicType);
  ZX_PARAM(zxCode, GeodesicFullType);
  ZX_PARAM(zxCode, GeodesicDriveInputType);
  // A code that selects something, not a distance, in spite of its name.
  ZX_PARAM(zxCode, GeodesicStepover);
  // A count, and so a whole number, in contrast to the code above.
  ZX_PARAM(int, GeodesicNumberOfCuts);
  ZX_PARAM(zxCode, GeodesicOffsetDir);
  ZX_PARAM(zxCode, CutSideRelativeToDriveCurve);
  ZX_PARAM(bool, MachineOnOppositeSiteFlg);
  ZX_PARAM(bool, ExtendInputFlg);
  ZX_PARAM(bool, OutputPatternFlg);
  ZX_PARAM(bool, TrimCutsFlg);
  ZX_PARAM(bool, CreateFinalPathFlg);

  // Geodesic containment
  ZX_PARAM(zxCode, GeodesicContainmentType);
  ZX_PARAM(zxCode, ProjectionDirectionContainmentType);
  ZX_PARAM(double, GuideCurveToContainmentTolerance);
};
