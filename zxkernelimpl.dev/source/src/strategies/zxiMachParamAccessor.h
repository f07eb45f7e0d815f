/*
 * Shortens the way to single blocks of the engine's parameters. Every chain starts at MachParams
 * and goes down from there, mostly through the calculation methods or the links. All blocks but
 * the work plane come back writable, so a value set through such a reference lands in the engine's
 * own parameters.
 */
#pragma once

#include <zxgeolib/zxGeoLib.h>

// The short way to the blocks of the engine's machining parameters, and the one place that knows
// how they nest. It keeps nothing; the references live as long as the engine object.
class zxiMachParamAccessor {
 public:
  // The engine object is borrowed: the pointer must not be null once a getter runs, and the object
  // has to outlive the accessor.
  explicit zxiMachParamAccessor(zxGeoLib* geoLib) : geoLib_(geoLib) {}

  const cadcam::zxCoordinateSystem& GetWorkPlane() const { return MachParams().GetWorkPlane(); }
  // The const here covers only the pointer that the accessor holds; the block that comes back can
  // still be changed.
  zxCollCtrlParams& GetCollCtrlParams() const { return MachParams().GetCollCtrlParams(); }
  zxCollCtrlOpStockParams& GetStockParams() const { return MachParams().GetStockParams(); }
  zxToolAxisControlParams& GetToolAxisControlParams() const {
    return MachParams().GetToolAxisControlParams();
  }

  zxTpCalcMethodsParams& GetCalcMethodsParams() const {
    return MachParams().GetCalcMethodsParams();
  }
  zxDeburringParams& GetDeburringParams() const {
    return GetCalcMethodsParams().GetDeburringParams();
  }
  zxTriangleMeshBasedTpCalcParams& GetTriangleMeshParams() const {
    return GetCalcMethodsParams().GetTriangleMeshBasedTpCalcParams();
  }
  zxMultiaxisRoughingBasedTpCalcParams& GetMultiaxisRoughingParams() const {
    return GetCalcMethodsParams().GetMultiaxisRoughingBasedTpCalcParams();
  }
  zxSwarfMillingBasedTpCalcParams& GetSwarfParams() const {
    return GetCalcMethodsParams().GetSwarfMillingBasedTpCalcParams();
  }
  zxWaflParams& GetWaflParams() const { return GetCalcMethodsParams().GetWaflParams(); }
  zxRotaryMachiningBasedTpCalcParams& GetRotaryParams() const {
    return GetCalcMethodsParams().GetRotaryMachiningBasedTpCalcParams();
  }
  // This block sits inside the rotary block. SetFineStepdown and SetDepthStepDefaults of
  // zxiParSetRoughing take a block of this type as an argument.
  zxMachiningAreaRoughingParams& GetRotaryAreaRoughingParams() const {
    return GetRotaryParams().GetMachiningAreaRoughingParams();
  }

  zxLinkParams& GetLinkParams() const { return MachParams().GetLinkParams(); }
  zxFirstEntry& GetFirstEntry() const { return GetLinkParams().GetFirstEntry(); }
  zxLastExit& GetLastExit() const { return GetLinkParams().GetLastExit(); }
  zxLeadParams& GetLeadInDefaults() const { return GetLinkParams().GetLeadInDefaultParams(); }
  zxLeadParams& GetLeadOutDefaults() const { return GetLinkParams().GetLeadOutDefaultParams(); }
  zxGapsAlongCut& GetGapsAlongCut() const { return GetLinkParams().GetGapsAlongCut(); }
  zxLinkBetweenSlices& GetLinkBetweenSlices() const {
    return GetLinkParams().GetLinkBetweenSlices();
  }

  // Small and large moves have separate getters, here and for slices, passes and regions alike, so
  // a setting meant for both has to be made on each.
  zxMoveHandling& GetGapsAlongCutSmallMoves() const {
    return GetGapsAlongCut().GetSmallMoveHandling();
  }
  zxMoveHandling& GetGapsAlongCutLargeMoves() const {
    return GetGapsAlongCut().GetLargeMoveHandling();
  }
  zxMoveHandling& GetLinkBetweenSlicesSmallMoves() const {
    return GetLinkBetweenSlices().GetSmallMoveHandling();
  }
  zxMoveHandling& GetLinkBetweenSlicesLargeMoves() const {
    return GetLinkBetweenSlices().GetLargeMoveHandling();
  }
  // Passes and regions have no getter for their whole link block, so these four spell out the
  // chain from the link parameters.
  zxMoveHandling& GetLinkBetweenPassesSmallMoves() const {
    return GetLinkParams().GetLinkBetweenPasses().GetSmallMoveHandling();
  }
  zxMoveHandling& GetLinkBetweenPassesLargeMoves() const {
    return GetLinkParams().GetLinkBetweenPasses().GetLargeMoveHandling();
  }
  zxMoveHandling& GetLinkBetweenRegionsSmallMoves() const {
    return GetLinkParams().GetLinkBetweenRegions().GetSmallMoveHandling();
  }
  zxMoveHandling& GetLinkBetweenRegionsLargeMoves() const {
    return GetLinkParams().GetLinkBetweenRegions().GetLargeMoveHandling();
  }

  // Static because entry and exit belong to the move handling passed in: the result of
  // GetGapsAlongCutSmallMoves gives the switches for small gaps, that of
  // GetLinkBetweenPassesLargeMoves those for large moves between passes.
  static zxLeadSwitch& GetMoveEntry(zxMoveHandling& moves) { return moves.GetEntry(); }
  static zxLeadSwitch& GetMoveExit(zxMoveHandling& moves) { return moves.GetExit(); }

 private:
  // Asks the engine object again on each call, so no reference is cached here.
  zx5axParams& MachParams() const { return geoLib_->GetMachParam(); }

  zxGeoLib* geoLib_;
};
