/*
 * Offers one function for each text, so that the wording stays in one place and callers pick a
 * text by function name. Each call returns a string by value, which can go straight into a
 * zxiErrorTranslation as its user message.
 */
#pragma once

#include "text/pvString.h"

// The texts that explain a failed or doubtful calculation to the user.

pvString MsgToolAxisLockingNotGenerated();
pvString MsgDriveCurveSelectionProblem();
pvString MsgGeodesicInputsFailed();
pvString MsgMachineFromFailed();
pvString MsgClearanceSettingsFailed();
pvString MsgClearanceHeightTooLow();
pvString MsgContainmentOffsetOutside();
pvString MsgGuideCurvesNotExtracted();
pvString MsgSurfaceSelectionTooDetailed();
pvString MsgGuideCurvesNotMapped();
pvString MsgFloorWallSurfacesFailed();
pvString MsgFloorSurfacesBoundaryFailed();
pvString MsgFloorSurfacesLinkingFailed();
pvString MsgMultiAxisClearingInputsFailed();
pvString MsgNoDeburrEdges();
pvString MsgNoDeburrEdgesInHeightLimit();
pvString MsgParametersEditedInUI();
pvString MsgDriveSurfacesNotConnected();
pvString MsgToolpathInputsFailed();
pvString MsgBlendCircleAtCenterGaps();

// Texts that mention the strategy by its display name.

pvString MsgBlendDriveCurvesNotFound(const pvString& strategyName);
// Takes the place of the text above where 'Scallop' is a way out; the problem reported is the
// same.
pvString MsgBlendDriveCurvesNotFoundScallop(const pvString& strategyName);
pvString MsgNoStockBetweenFloorAndCeiling(const pvString& strategyName);
pvString MsgGougeAllowancesNotRespected(const pvString& strategyName);
