#include "utility/DynamicLibrary.h"

#include "system/pvWindows.h"
#include "utility/Assert.h"

namespace Vexal::DynamicLibrary {

Module load(const std::wstring& path) { return LoadLibraryW(path.c_str()); }

void* getSymbol(Module module, const char* name) {
  VEXAL_CHECK_AT(module && name, "handle && name", "util/utility/DynamicLibrary", 210);
  if (!module || !name) return nullptr;
  return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(module), name));
}

bool hasSymbol(Module module, const std::string& name) {
  return GetProcAddress(static_cast<HMODULE>(module), name.c_str()) != nullptr;
}

Status unload(Module module) { return Status(FreeLibrary(static_cast<HMODULE>(module))); }

}  // namespace Vexal::DynamicLibrary
