/*
 * Defines the tree of values that describes one machining operation: groups that hold named
 * parameters, further groups and lists of groups. Code that needs a value reads it through the
 * getters of its group, as the facet calculation does for the work plane, the cut tolerance and
 * the method. The XML writer instead walks the tree by name without knowing the classes, so the
 * names given here are also the names in its output.
 */
#pragma once

#include <zxgeolib/zxCollCtrlParams.h>
#include <zxgeolib/zxLinkParams.h>
#include <zxgeolib/zxParamGroup.h>
#include <zxgeolib/zxSharedParams.h>
#include <zxgeolib/zxToolAxisControlParams.h>
#include <zxgeolib/zxTpCalcMethodsParams.h>

class zxFeedControlZoneParams : public zxParamGroup {
  ZX_PARAM(bool, Status);
};

class zxSpecialFeedRateForLinksParams : public zxParamGroup {
  ZX_PARAM(bool, FeedRateForAreaLinksFlg);
  ZX_PARAM(bool, FeedRateForLinksBetweenSlicesFlg);
  ZX_PARAM(bool, FeedRateForLinksBetweenRegionsFlg);
};

class zxFDMParams : public zxParamGroup {
  ZX_PARAM(bool, ShieldFlg);
};

// Holds nothing but another group, so in the XML the shield flag sits two groups deep, inside
// FDMParams inside AdditiveParams.
class zxAdditiveParams : public zxParamGroup {
  ZX_GROUP(zxFDMParams, FDMParams);
};

// The machining parameters of one operation: the root of the parameter tree.
class zx5axParams : public zxParamGroup {
 public:
  // The stock to leave on one set of surfaces.
  class StockRemainParams : public zxParamGroup {
   public:
    // Unscoped and based on zxCode, so its values pass as a zxCode without a cast.
    enum StockType : zxCode { kMachiningSurfaces = 0, kFixture = 1 };

    // Sets the type alone; the remaining parameters stay as declared. The units are accepted but
    // not used, so no length is converted here.
    StockRemainParams(zxParamArgument<zxCode> stockType, measures::zxUnitsFactory::Units) {
      SetStockType(stockType);
    }

    ZX_PARAM(zxCode, StockType);
    ZX_PARAM(zxCode, StockRemainType);
    ZX_PARAM(double, StockRemain);
    ZX_PARAM(double, RadialOffset);
    ZX_PARAM(double, AxialOffset);
  };

  // Mesh points are converted into this system before anything is calculated from them, and one
  // that lies 1e12 or more from its origin is refused. Its Z direction also decides which way a
  // strip between two guide curves faces.
  ZX_PARAM(cadcam::zxCoordinateSystem, WorkPlane);

  // Feeds and spindle
  ZX_PARAM(double, FeedRate, 1000.0);
  // With the cutting feed above, the defaults rise by 500 at a time: 1000, 1500, 2000, 2500. The
  // parameters after them name no default.
  ZX_PARAM(double, PlungeFeedRate, 1500.0);
  ZX_PARAM(double, RetractFeedRate, 2000.0);
  ZX_PARAM(double, RapidFeedrate, 2500.0);
  ZX_PARAM(double, ConventionalFeedRate);
  ZX_PARAM(bool, AdaptiveFeedRateFlg);
  ZX_PARAM(double, MinFeedRateAsFeedRatePercentage);
  ZX_PARAM(double, MaxFeedRateAsFeedRatePercentage);
  ZX_PARAM(bool, IntermediateSlicesFeedRateFlg);
  ZX_PARAM(bool, RapidApproachFlg);
  ZX_PARAM(bool, RapidRetractFlg);
  ZX_PARAM(double, SpindleSpeed);
  ZX_PARAM(zxCode, SpindleDirection);
  ZX_GROUP(zxFeedControlZoneParams, FeedControlZoneParams);
  ZX_GROUP(zxSpecialFeedRateForLinksParams, SpecialFeedRateForLinksParams);

  // Surface quality
  ZX_PARAM(double, CutTolerance, 0.01);
  ZX_PARAM(bool, DistanceFlag);
  ZX_PARAM(double, Distance);
  ZX_PARAM(bool, MaxAngleChangeFlg);
  ZX_PARAM(double, MaxAngleChange);
  ZX_PARAM(double, MaxAngleDeviation);
  ZX_PARAM(bool, RotationAxisMaxAngleStepFlg);
  ZX_PARAM(double, RotationAxisMaxAngleStep);
  ZX_PARAM(bool, RadiusFitFlg);
  ZX_PARAM(bool, SynchronizePointsFlg);

  // Stepover
  ZX_PARAM(double, MaxStepoverDistance, zxUnlimited);
  ZX_PARAM(double, DesiredStepover);
  ZX_PARAM(bool, IsStepoverDependentFlg);
  ZX_PARAM(double, ClimbStepoverAsMaxStepoverPercentage);
  ZX_PARAM(double, ConventionalStepoverAsMaxStepoverPercentage);

  // Stock to leave
  ZX_PARAM(zxCode, StockRemainType);
  // The operation's own values. StockRemainParams has parameters of the same names, but each entry
  // of the two lists below stores its own.
  ZX_PARAM(double, StockRemain);
  ZX_PARAM(double, RadialOffset);
  ZX_PARAM(double, AxialOffset);
  ZX_LIST(StockRemainParams, AdditionalStockRemainParams);
  ZX_LIST(StockRemainParams, FixtureStockRemainParams);

  // Machining area
  ZX_PARAM(zxCode, CuttingAreaType);
  ZX_PARAM(bool, Use2dContainmentFlg);
  ZX_PARAM(double, StartMargin);
  ZX_PARAM(bool, AngleRangeFlg);
  ZX_PARAM(bool, FillHolesFlg);
  ZX_PARAM(bool, NoCutsInHolesFlg);
  ZX_PARAM(bool, ExtendMeshBoundaryFlg);
  ZX_PARAM(bool, AddMedialAxisToCutsFlg);
  ZX_PARAM(zxCode, MedialAxisToCutsMode);
  ZX_GROUP(zxPercentOrValueParameter, ContourStartExtraLength);
  ZX_GROUP(zxPercentOrValueParameter, ContourEndExtraLength);

  // Order and direction of cuts
  ZX_PARAM(zxCode, MachiningAreaMode);
  // The codes in this section are bare numbers: no enumeration in this class names their values,
  // so the compiler accepts any zxCode.
  ZX_PARAM(zxCode, CurMachType);
  ZX_PARAM(zxCode, MachDirForOneWay);
  ZX_PARAM(zxCode, CurCutOrder);
  ZX_PARAM(bool, ReverseCutsFlg);
  ZX_PARAM(double, ParallelMachAngleInYX);
  ZX_PARAM(zxCode, SpiralMachType);
  ZX_PARAM(double, SpiralMachBlendDistance);
  ZX_PARAM(bool, SpiralCloseFirstContourFlg);
  ZX_PARAM(bool, SpiralCloseLastContourFlg);

  // Start point
  ZX_PARAM(bool, StartPosFlag);
  ZX_PARAM(zxParamPoint, StartPosition);
  ZX_PARAM(zxCode, StartPositionOffsetType);
  ZX_PARAM(double, StartPositionShiftValue);

  ZX_PARAM(bool, ResearchParametersFlg);
  ZX_PARAM(misc::zxstring, ResearchProjectSettings);

  // The method chosen here decides which named geometry inputs are machined. Rotary takes
  // RotaryMachiningGeos, and multiaxis takes the wall or the floor surfaces by its machining type.
  // Any other method takes the machining surfaces with the additional ones, then DriveSurfArray if
  // those give no mesh, and at last a strip between the guide curves.
  ZX_GROUP(zxTpCalcMethodsParams, CalcMethodsParams);
  ZX_GROUP(zxToolAxisControlParams, ToolAxisControlParams);
  // Its constructor already puts four operations in the list, so indices 0 to 3 exist before
  // anything is set.
  ZX_GROUP(zxCollCtrlParams, CollCtrlParams);
  // A sibling of the collision group and not a part of it, although both types are declared
  // together.
  ZX_GROUP(zxCollCtrlOpStockParams, StockParams);
  ZX_GROUP(zxLinkParams, LinkParams);
  ZX_GROUP(zxAdditiveParams, AdditiveParams);
};
