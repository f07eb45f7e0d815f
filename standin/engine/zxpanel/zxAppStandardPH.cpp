/*
 * Answers the parameter dialog with the function that a zxScriptedEdit has registered on the same
 * thread. The registered pointer refers to the edit_ inside that object, so its destructor has to
 * clear it.
 */
#include <zxpanel/zxAppStandardPH.h>

#include <utility>

namespace {

thread_local const zxScriptedEdit::Edit* scriptedEdit = nullptr;

}  // namespace

zxAppStandardPH::zxAppStandardPH(zx5axParams& params, zxParamInteractor& interactor,
                                 misc::zxResourceDll::Handle, misc::zxResourceDll::Handle, void*)
    : params_(params), interactor_(interactor) {}

bool zxAppStandardPH::SetParams(ToolPointer& tool) {
  return scriptedEdit != nullptr && (*scriptedEdit)(params_, tool, interactor_);
}

zxScriptedEdit::zxScriptedEdit(Edit edit) : edit_(std::move(edit)) { scriptedEdit = &edit_; }

zxScriptedEdit::~zxScriptedEdit() { scriptedEdit = nullptr; }
