/*
 * Builds each text as a new pvString. Most are fixed literals; four are formatted around a
 * strategy name that the caller hands in. Nothing here decides when a text applies or how serious
 * it is; a zxiErrorTranslation can carry a text together with its kind. Neighbouring literals are
 * joined without a gap, so the space at the end of a piece is what keeps the words apart.
 */
#include "strategies/zxiMessages.h"

#include "text/pvFormat.h"

// Speaks of a toolpath that does exist, so it reads as a warning and not as a failed calculation.
pvString MsgToolAxisLockingNotGenerated() {
  return "The tool axis locking and unlocking points were not correctly generated for this "
         "toolpath. Axis locking/unlocking commands have been set manually. This toolpath should "
         "still be safe for post-processing.";
}

pvString MsgDriveCurveSelectionProblem() {
  return "A problem was encountered with one or more drive curve selections.";
}

pvString MsgGeodesicInputsFailed() {
  return "Unable to calculate geodesic toolpath with given inputs. This could have a number of "
         "causes, often a problematic combination of guide curves, drive surfaces and machining "
         "boundaries.";
}

pvString MsgMachineFromFailed() {
  return "It was not possible to create a toolpath with the selected 'Machine From' value.";
}

// The name fills the only %s and opens the sentence, so it must be ready for display as it is
// passed.
pvString MsgBlendDriveCurvesNotFound(const pvString& strategyName) {
  return pvFormat::text(
      "%s was not able to determine the 2 drive curves required for the 'Blend' operation. Try "
      "using a different drive mode, manually specifying drive curves or changing the machining "
      "boundary.",
      strategyName);
}

pvString MsgClearanceSettingsFailed() {
  return "Unable to generate a toolpath with the given clearance settings. Try increasing the "
         "clearance height.";
}

// Both conditions have to hold. With the stock top at 10, the model top at 9, an axial stock of 2
// and a minimum clearance of 5, the height must be above 15 for the stock and above 16 for the
// model, so 16 decides.
pvString MsgClearanceHeightTooLow() {
  return "The Clearance Height is too low. Please ensure that the Clearance Height is both a) "
         "higher than the top of the stock plus the Minimum Clearance, and b) higher than the top "
         "of the model plus the Axial Stock to Leave plus the Minimum Clearance.";
}

// In the terms of SideOfOffset, outside is an offset above 0, such as 0.5; 0 stays on the boundary
// and -0.5 goes inside.
pvString MsgContainmentOffsetOutside() {
  return "Boundaries used as containment curves cannot be offset to the outside";
}

// Opens with the same sentence as MsgBlendDriveCurvesNotFound, so a change of wording there
// belongs here too. Only the advice differs: it offers 'Scallop' or a surface with four sharp
// corners instead of picking curves by hand or changing the boundary.
pvString MsgBlendDriveCurvesNotFoundScallop(const pvString& strategyName) {
  return pvFormat::text(
      "%s was not able to determine the 2 drive curves required for the 'Blend' operation. Try "
      "changing to 'Scallop', selecting a different drive mode or selecting a drive surface with 4 "
      "sharp corners.",
      strategyName);
}

pvString MsgGuideCurvesNotExtracted() {
  return "Could not extract guide curves from surface selection. Please manually select upper and "
         "lower guide curves and re-calculate.";
}

pvString MsgSurfaceSelectionTooDetailed() {
  return "Can't generate toolpath with the given surface selection. Try removing detailed surfaces "
         "like fillets from the selection.";
}

pvString MsgGuideCurvesNotMapped() {
  return "Unable to map the guide curves correctly onto the surface. Please ensure that all user "
         "defined guide curves are connected to one of the drive surfaces or try changing the "
         "drive mode.";
}

// This and the next two texts all concern floor surfaces and differ in what they name beside them:
// the walls, the machining boundary or the linking. Only this one suggests a remedy.
pvString MsgFloorWallSurfacesFailed() {
  return "Unable to generate a toolpath with the given floor and wall surfaces. Try flipping the "
         "floor normal or changing the surface selection.";
}

pvString MsgFloorSurfacesBoundaryFailed() {
  return "Unable to generate a toolpath with the given floor surfaces and machining boundary.";
}

pvString MsgFloorSurfacesLinkingFailed() {
  return "Unable to generate a toolpath with the given floor surfaces and linking settings.";
}

pvString MsgMultiAxisClearingInputsFailed() {
  return "Unable to generate a Multi-Axis Clearing toolpath with the given inputs. This could have "
         "a number of causes, often a problematic combination of floor surfaces and tool "
         "selection.";
}

pvString MsgNoDeburrEdges() {
  return "Unable to detect any edges to deburr. Please check the model has sharp edges, select "
         "Include Unsharp Edges, adjust the Minimum Edge Angle, or ensure any User Defined Edges "
         "lie on the model geometry.";
}

// Here edges are missing only after the limit by height, so the hints of MsgNoDeburrEdges about
// sharpness and edge angle are left out.
pvString MsgNoDeburrEdgesInHeightLimit() {
  return "Unable to detect any edges to deburr after limiting the detection area by height.";
}

pvString MsgNoStockBetweenFloorAndCeiling(const pvString& strategyName) {
  return pvFormat::text(
      "%s was unable to detect any stock to machine between the floor and ceiling surfaces. Try "
      "reversing the floor or ceiling surface normals.",
      strategyName);
}

// The name stands in the middle of the sentence here, whereas the other three formatted texts
// begin with it.
pvString MsgGougeAllowancesNotRespected(const pvString& strategyName) {
  return pvFormat::text(
      "Unable to create a %s toolpath that respects the gouge and excess material allowances.",
      strategyName);
}

// A caution about replaying and not a failure: the toolpath is there, but a new calculation may
// give another one.
pvString MsgParametersEditedInUI() {
  return "Parameters in this toolpath were edited via the Zentrix user interface. Replaying may "
         "not achieve the same result.";
}

pvString MsgDriveSurfacesNotConnected() {
  return "Some of the selected drive surfaces are not connected to each other. Please ensure that "
         "the drive surfaces form a single continuous surface.";
}

// Names neither a cause nor a remedy, so it fits a failure that none of the more exact texts
// describes.
pvString MsgToolpathInputsFailed() {
  return "Unable to generate a toolpath with the given inputs.";
}

// The condition belongs to the two choices taken together, so the user can either close the gaps
// or leave the drive mode.
pvString MsgBlendCircleAtCenterGaps() {
  return "When using 'Blend' with 'Circle at center', the machining surface must not have any "
         "internal gaps. Try filling in the gaps on the surface or choosing a different drive "
         "mode.";
}
