#pragma once

#include <zxUtil/zxResourceDll.h>
#include <zxgeolib/zxGeoLib.h>
#include <zxpanel/zxParamInteractor.h>

#include <functional>

// A dialog on the machining parameters.
class zxParamHandler {
 public:
  using ToolPointer = misc::zxAutoPointer<cadcam::zxTool>;

  virtual ~zxParamHandler() = default;

  // Runs the dialog, which may replace the tool. True when the user confirms it.
  virtual bool SetParams(ToolPointer& tool) = 0;
};

// The stand-in shows no window: unless an edit is scripted, it changes nothing and answers false.
class zxAppStandardPH : public zxParamHandler {
 public:
  zxAppStandardPH(zx5axParams& params, zxParamInteractor& interactor,
                  misc::zxResourceDll::Handle resources,
                  misc::zxResourceDll::Handle neutralResources, void* parentWindow);

  bool SetParams(ToolPointer& tool) override;

 private:
  zx5axParams& params_;
  zxParamInteractor& interactor_;
};

// While one of these lives, its function plays the user of every dialog on this thread.
class zxScriptedEdit {
 public:
  using Edit = std::function<bool(zx5axParams&, zxParamHandler::ToolPointer&, zxParamInteractor&)>;

  explicit zxScriptedEdit(Edit edit);
  zxScriptedEdit(const zxScriptedEdit&) = delete;
  zxScriptedEdit& operator=(const zxScriptedEdit&) = delete;
  ~zxScriptedEdit();

 private:
  Edit edit_;
};
