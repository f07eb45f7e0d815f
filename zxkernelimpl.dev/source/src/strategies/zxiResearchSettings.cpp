/*
 * Joins setting lines into one wide string and hands it to the engine's machining parameters, with
 * research parameters switched on.
 */
#include "strategies/zxiResearchSettings.h"

#include <zxgeolib/zxGeoLib.h>

// Adds no separator, so a line must bring its own ending.
void AppendResearchSetting(misc::zxstring& text, const char* line) {
  text += misc::zxstring::ToWide(line);
}

void SetResearchSettings(zxGeoLib& geoLib, std::initializer_list<const char*> lines) {
  misc::zxstring text;
  for (const char* line : lines) AppendResearchSetting(text, line);
  geoLib.GetMachParam().SetResearchParametersFlg(true);
  geoLib.GetMachParam().SetResearchProjectSettings(text);
}
