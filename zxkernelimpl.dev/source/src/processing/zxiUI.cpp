/*
 * Runs the modal parameter dialog on the library's machine parameters and a local tool, which is
 * written back on confirmation.
 */
#include "processing/zxiUI.h"

#include <zxpanel/zxAppStandardPH.h>

#include "processing/zxiParamInteractor.h"

void zxiUI::Edit(zxGeoLib& geoLib) {
  // Declared before the interactor and the dialog, which use these libraries, so they are released
  // last.
  const misc::zxResourceDll resources("zxpanel_res.dll");
  const misc::zxNeutralResourceDll neutralResources("zxpanel_res_neutral.dll");
  const misc::zxResourceDll exceptionTexts("zxExceptions_res.dll");
  zxiParamInteractor interactor(&geoLib, &resources, &exceptionTexts);
  zxAppStandardPH dialog(geoLib.GetMachParam(), interactor, resources.GetResourceDllHandler(),
                         neutralResources.GetResourceDllHandler(), /*parentWindow=*/nullptr);

  auto tool = geoLib.GetToolInfo();
  if (dialog.SetParams(tool)) geoLib.SetToolInfo(tool);
}
