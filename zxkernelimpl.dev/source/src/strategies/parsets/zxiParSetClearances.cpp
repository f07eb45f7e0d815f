/*
 * Sets the engine's clearance area to a plane, cylinder, sphere or automatic area, as the job
 * asks. SetClearanceArea reads the type, checks it against the machining type and hands over to
 * the setter for that shape. The shape setters first put their shape on automatic and then replace
 * the parts that the job marks as user-defined, so a skipped part is still well defined. Unknown
 * modes warn and fall back to automatic, but an area that doesn't fit the machining type is a
 * failure.
 */
#include "strategies/parsets/zxiParSetClearances.h"

#include "report/zxaMessageReporter.h"
#include "strategies/parsets/zxiParSetMultiAxis.h"
#include "strategies/zxiEngineCodes.h"
#include "strategies/zxiMachParamAccessor.h"

namespace {

// Where a value of the area comes from. The engine numbers this the other way round for cylinders.
enum class EngineAreaValue : int32_t { Automatic = 0, UserDefined = 1 };
// Passing EngineAreaValue to a cylinder setter would turn automatic into user-defined and the
// reverse.
enum class EngineCylinderValue : int32_t { UserDefined = 0, Automatic = 1 };

// SetPlane starts from this state, so a definition that it may switch to user-defined has to be
// reset here too.
void SetAutomaticPlane(zxLinkParams& links) {
  links.SetClearanceType(EngineClearanceArea::Plane);
  links.SetClearanceAxis(EngineAxis::Automatic);
  links.SetClearancePlaneHeightDefinition(EngineAreaValue::Automatic);
}

void SetAutomaticCylinder(zxLinkParams& links) {
  links.SetClearanceType(EngineClearanceArea::Cylinder);
  links.SetClearanceAxis(EngineAxis::Automatic);
  links.SetCylinderThroughPointDefinition(EngineCylinderValue::Automatic);
  links.SetCylinderClearanceRadiusDefinition(EngineCylinderValue::Automatic);
}

void SetAutomaticSphere(zxLinkParams& links) {
  links.SetClearanceType(EngineClearanceArea::Sphere);
  links.SetClearanceSpherePositionDefinition(EngineAreaValue::Automatic);
  links.SetClearanceSphereRadiusDefinition(EngineAreaValue::Automatic);
}

}  // namespace

void zxiParSetClearances::SetClearanceArea(const zxiParSetMultiAxis& multiAxis,
                                           zxGeoLib& geoLib) const {
  const ClearanceAreaType area = ReadAreaType();
  // Checked before the engine is touched, so a failure leaves its clearance settings unchanged.
  CheckCompatible(area, multiAxis.GetMachiningType());

  zxLinkParams& links = zxiMachParamAccessor(&geoLib).GetLinkParams();
  switch (area) {
    case ClearanceAreaType::Plane:
      return SetPlane(links);
    case ClearanceAreaType::Cylinder:
      return SetCylinder(links);
    case ClearanceAreaType::Sphere:
      return SetSphere(links);
    // Automatic arrives here; ReadAreaType has already turned missing and unlisted types into it.
    default:
      return SetAutomaticArea(multiAxis, links);
  }
}

ClearanceAreaType zxiParSetClearances::ReadAreaType() const {
  const ClearanceAreaType area = GetClearanceAreaType(keys::kClearanceAreaType, Parameters());
  if (area != ClearanceAreaType::Missing && area != ClearanceAreaType::Unlisted) return area;
  reporter_->OnWarning("Missing or unknown Clearance Area Type. Using automatic.");
  return ClearanceAreaType::Automatic;
}

void zxiParSetClearances::CheckCompatible(ClearanceAreaType area,
                                          MultiAxisMachiningType machining) const {
  using enum MultiAxisMachiningType;
  // Comes before the shortcut below, so a missing machining type fails even when the area is
  // automatic.
  if (machining == Missing || machining == Unlisted) Fail("Missing or unknown machining type.");
  if (machining == FiveAxis || area == ClearanceAreaType::Automatic) return;
  // Five-axis machining accepts any area. Four-axis needs a cylinder and the remaining types a
  // plane, so a sphere passes with five-axis alone.
  if (area != (machining == FourAxis ? ClearanceAreaType::Cylinder : ClearanceAreaType::Plane))
    Fail("Clearance Area Type is not compatible with Machining Type.");
}

void zxiParSetClearances::SetAutomaticArea(const zxiParSetMultiAxis& multiAxis,
                                           zxLinkParams& links) const {
  // Without resolveAutomatic_, or with five axes, the choice of shape is left to the engine.
  // Otherwise a definite shape is set, a cylinder for multi-axis machining and a plane for the
  // rest, with its position and size still automatic.
  if (!resolveAutomatic_ || multiAxis.GetMachiningType() == MultiAxisMachiningType::FiveAxis) {
    links.SetClearanceType(EngineClearanceArea::Automatic);
  } else if (multiAxis.IsMultiAxis()) {
    SetAutomaticCylinder(links);
  } else {
    SetAutomaticPlane(links);
  }
}

// A height means nothing without a direction to measure it in.
void zxiParSetClearances::SetPlane(zxLinkParams& links) const {
  SetAutomaticPlane(links);
  // With an automatic direction the height mode isn't read at all, so a height given in the job
  // has no effect and causes no warning.
  if (!IsUserDefined(keys::kClearanceAreaOrientationMode,
                     "Missing or unknown Clearance Area plane direction mode. Using automatic."))
    return;
  links.SetClearanceAxis(EngineAxis::UserDefined);
  links.SetPlaneCustomDirection(Parameters().GetPoint3d(keys::kClearanceAreaDirection));

  if (!IsUserDefined(keys::kClearanceAreaHeightMode,
                     "Missing or unknown Clearance Area plane height mode. Using automatic."))
    return;
  links.SetClearancePlaneHeightDefinition(EngineAreaValue::UserDefined);
  links.SetClearancePlaneHeight(Parameters().GetDouble(keys::kClearanceAreaHeightValue));
}

// A radius means nothing without the whole axis.
void zxiParSetClearances::SetCylinder(zxLinkParams& links) const {
  SetAutomaticCylinder(links);
  // Direction and position are independent, so one can be user-defined while the other stays
  // automatic. That is why nothing returns early here, unlike in the plane and sphere setters.
  const bool hasDirection =
      IsUserDefined(keys::kClearanceAreaOrientationMode,
                    "Missing or unknown Clearance Area cylinder direction mode. Using automatic.");
  if (hasDirection) {
    links.SetClearanceAxis(EngineAxis::UserDefined);
    links.SetCylinderCustomDirection(Parameters().GetPoint3d(keys::kClearanceAreaDirection));
  }

  const bool hasPosition =
      IsUserDefined(keys::kClearanceAreaOriginMode,
                    "Missing or unknown Clearance Area cylinder position mode. Using automatic.");
  if (hasPosition) {
    links.SetCylinderThroughPointDefinition(EngineCylinderValue::UserDefined);
    links.SetCylinderThroughPoint(Parameters().GetPoint3d(keys::kClearanceAreaPosition));
  }

  // The order of the conditions matters: the radius mode is looked up after both others hold, so a
  // cylinder with a direction but no position keeps an automatic radius, without a warning about
  // its mode.
  if (hasDirection && hasPosition &&
      IsUserDefined(keys::kClearanceAreaCylinderRadiusMode,
                    "Missing or unknown Clearance Area cylinder radius mode. Using automatic.")) {
    links.SetCylinderClearanceRadiusDefinition(EngineCylinderValue::UserDefined);
    links.SetClearanceRadius(Parameters().GetDouble(keys::kClearanceAreaCylinderRadiusValue));
  }
}

// A radius means nothing without a centre.
void zxiParSetClearances::SetSphere(zxLinkParams& links) const {
  SetAutomaticSphere(links);
  // A sphere has no direction, so its position comes first, and an automatic position also leaves
  // the radius automatic.
  if (!IsUserDefined(keys::kClearanceAreaOriginMode,
                     "Missing or unknown Clearance Area sphere position mode. Using automatic."))
    return;
  links.SetClearanceSpherePositionDefinition(EngineAreaValue::UserDefined);
  links.SetSphereAroundPoint(Parameters().GetPoint3d(keys::kClearanceAreaPosition));

  if (!IsUserDefined(keys::kClearanceAreaSphereRadiusMode,
                     "Missing or unknown Clearance Area sphere radius mode. Using automatic."))
    return;
  links.SetClearanceSphereRadiusDefinition(EngineAreaValue::UserDefined);
  // SetCylinder uses this same setter for its radius; the area type and the radius definition set
  // above belong to the sphere.
  links.SetClearanceRadius(Parameters().GetDouble(keys::kClearanceAreaSphereRadiusValue));
}

// Automatic gives false silently. A missing or unknown mode also gives false, but with the
// caller's warning, so callers need to handle just two outcomes.
bool zxiParSetClearances::IsUserDefined(const char* modeKey, const pvString& unknownMode) const {
  const ClearanceAreaValueMode mode = GetClearanceAreaValueMode(modeKey, Parameters());
  if (mode == ClearanceAreaValueMode::UserDefined) return true;
  if (mode != ClearanceAreaValueMode::Automatic) reporter_->OnWarning(unknownMode);
  return false;
}
