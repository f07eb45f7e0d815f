#include "job/zxiJobBase.h"

#include "report/zxaMessageReporter.h"

cadcam::zxCoordinateSystem zxiJobBase::GetWorkPlane() const {
  cadcam::zxCoordinateSystem workPlane;
  GetRootNode().ReadWorkPlane(keys::kWorkPlane, workPlane);
  return workPlane;
}

bool zxiJobBase::TryGetWorkPlane(cadcam::zxCoordinateSystem& workPlane) const {
  return GetRootNode().TryGetWorkPlane(keys::kWorkPlane, workPlane);
}

cadcam::zxCoordinateSystem zxiJobBase::GetViewWorkPlane(const pvString& viewName) const {
  const std::vector<zxiJobNode> views = GetRootNode().GetObjectArray(keys::kViews);
  // Of several views with one name, the last counts.
  for (auto view = views.rbegin(); view != views.rend(); ++view) {
    if (const auto name = view->GetStringResult(keys::kName); name && *name == viewName) {
      cadcam::zxCoordinateSystem workPlane;
      view->ReadWorkPlane(keys::kWorkplane, workPlane);
      return workPlane;
    }
  }
  throw zxiParameterError(viewName, "A workplane of this name was not found.");
}

bool zxiJobBase::TryGetViewWorkPlane(const pvString& viewName,
                                     cadcam::zxCoordinateSystem& workPlane) const {
  try {
    workPlane = GetViewWorkPlane(viewName);
    return true;
  } catch (const zxiParameterError& error) {
    reporter_->OnWarning(error.GetMessage());
    return false;
  }
}

bool zxiJobBase::HasViewWorkPlane(const pvString& viewName) const {
  try {
    GetViewWorkPlane(viewName);
    return true;
  } catch (const zxiParameterError& error) {
    if (error.GetKind() != zxiParameterError::Kind::Missing) {
      reporter_->OnWarning(error.GetMessage());
    }
    return false;
  }
}
