#pragma once

#include <string>

#include "utility/Status.h"

// Loads modules and finds their exports. What is not found is null.
namespace Vexal::DynamicLibrary {

using Module = void*;

Module load(const std::wstring& path);
void* getSymbol(Module module, const char* name);
bool hasSymbol(Module module, const std::string& name);
Status unload(Module module);

}  // namespace Vexal::DynamicLibrary
