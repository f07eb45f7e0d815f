#pragma once

#include <zxUtil/zxstring.h>

#include <initializer_list>

class zxGeoLib;

// Research settings are switches of the engine that have no setter: lines of "name = value".

void AppendResearchSetting(misc::zxstring& text, const char* line);
void SetResearchSettings(zxGeoLib& geoLib, std::initializer_list<const char*> lines);
