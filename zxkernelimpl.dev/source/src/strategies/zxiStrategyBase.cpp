/*
 * Holds what the strategies have in common: the job, platform and reporter they work with, the
 * translation of engine error codes into messages, and the way to end a run with an error.
 */
#include "strategies/zxiStrategyBase.h"

#include "strategies/parsets/zxiParSetBasic.h"
#include "strategies/zxiMessages.h"

// The three pointers are kept as given and not deleted here, so what they point to must outlive
// the strategy.
zxiStrategyBase::zxiStrategyBase(zxiJob* job, zxaPlatform* platform, zxaMessageReporter* reporter,
                                 const pvString& displayName)
    : job_(job), platform_(platform), reporter_(reporter), displayName_(displayName) {}

zxiErrorTranslation zxiStrategyBase::MapGeoLibErrorToMessage(int32_t code) const {
  switch (code) {
    case 2189:
      return zxiErrorTranslation(MsgToolpathInputsFailed());
    case 8511:
      return zxiErrorTranslation(MsgBlendDriveCurvesNotFound(displayName_));
    case 8547:
      return zxiErrorTranslation(MsgContainmentOffsetOutside());
    case 8549:
      return zxiErrorTranslation(MsgDriveSurfacesNotConnected());
    case 8573:
      return zxiErrorTranslation(MsgBlendCircleAtCenterGaps());
    case 8579:
      return zxiErrorTranslation(MsgBlendDriveCurvesNotFoundScallop(displayName_));
    case 10539:
    case 11521:
      return zxiErrorTranslation(MsgGuideCurvesNotMapped());
    case 10556:
      return zxiErrorTranslation(MsgMachineFromFailed());
    case 30276:
      return zxiErrorTranslation(MsgClearanceHeightTooLow());
    case 31267:
      return zxiErrorTranslation(MsgNoStockBetweenFloorAndCeiling(displayName_));
    case 35562:
    case 35565:
      return zxiErrorTranslation(MsgClearanceSettingsFailed());
    default:
      // A code without a case of its own is reported as a plain library error. Some messages need
      // the display name, so they differ between strategies.
      return zxiErrorTranslation(zxiErrorTranslation::Kind::LibraryError);
  }
}

// Declared as not returning, and callers rely on that: they carry on after a check without a
// return of their own.
void zxiStrategyBase::Fail(const pvString& text) const { reporter_->Fail(kErrorGeneral, text); }

pvPath zxiStrategyBase::GetRootPath(const char* key) const {
  return zxiParSetBasic(this).GetRootPath(key);
}
