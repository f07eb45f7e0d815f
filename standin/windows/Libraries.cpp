#include <dlfcn.h>
#include <ole2.h>

#include <filesystem>

#include "Posix.h"

namespace {

// The COM library is part of this layer, so its handle is just an address that no module has.
HMODULE ComLibrary() {
  static char marker;
  return reinterpret_cast<HMODULE>(&marker);
}

void* FindSymbol(HMODULE module, LPCSTR name) {
  if (module != ComLibrary()) return dlsym(module, name);
  if (std::string_view(name) == "CoInitializeEx") return reinterpret_cast<void*>(&CoInitializeEx);
  if (std::string_view(name) == "CoUninitialize") return reinterpret_cast<void*>(&CoUninitialize);
  return nullptr;
}

}  // namespace

HMODULE LoadLibraryW(LPCWSTR name) {
  if (std::wstring_view(name) == L"ole32.dll") return ComLibrary();
  // An empty name would open the program itself.
  void* module = *name ? dlopen(posix::SystemPath(name).c_str(), RTLD_NOW) : nullptr;
  if (!module) SetLastError(ERROR_MOD_NOT_FOUND);
  return static_cast<HMODULE>(module);
}

FARPROC GetProcAddress(HMODULE module, LPCSTR name) {
  void* symbol = module ? FindSymbol(module, name) : nullptr;
  if (!symbol) SetLastError(ERROR_PROC_NOT_FOUND);
  return reinterpret_cast<FARPROC>(symbol);
}

BOOL FreeLibrary(HMODULE module) {
  if (module == ComLibrary()) return TRUE;
  return module && dlclose(module) == 0 ? TRUE : posix::Fail(ERROR_INVALID_HANDLE);
}

DWORD GetModuleFileNameW(HMODULE, LPWSTR buffer, DWORD size) {
  if (size == 0) return posix::Fail(ERROR_INSUFFICIENT_BUFFER);
  std::error_code error;
  const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return posix::Fail(ERROR_MOD_NOT_FOUND);

  const std::wstring name = posix::ToUtf16(path.native());
  const DWORD length = posix::CopyOut(name.substr(0, size - 1), buffer, size);
  if (length == name.size()) return length;
  SetLastError(ERROR_INSUFFICIENT_BUFFER);
  return size;
}
