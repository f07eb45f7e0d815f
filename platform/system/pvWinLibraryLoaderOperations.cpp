#include "system/pvWinLibraryLoaderOperations.h"

#include "system/pvWinText.h"

const pvWinLibraryLoaderOperations& pvWinLibraryLoaderOperations::instance() {
  static const pvWinLibraryLoaderOperations operations;
  return operations;
}

pvStatus pvWinLibraryLoaderOperations::load_library_path(const pvPathText& path,
                                                         Module& module) const {
  module = LoadLibraryW(pvWinText::wide(path.str()));
  return pvStatus::from(module != nullptr);
}

pvStatus pvWinLibraryLoaderOperations::get_symbol(Module module, const char* name,
                                                  Symbol& symbol) const {
  symbol = reinterpret_cast<Symbol>(GetProcAddress(static_cast<HMODULE>(module), name));
  return pvStatus::from(symbol != nullptr);
}

pvStatus pvWinLibraryLoaderOperations::free_library(Module module) const {
  return pvStatus::from(FreeLibrary(static_cast<HMODULE>(module)));
}

pvMBString pvWinLibraryLoaderOperations::library_suffix() const {
  return pvMBString::from_literal(".dll");
}

pvPathText pvWinLibraryLoaderOperations::module_file_name() const {
  return pvWinText::query_path(
      [](wchar_t* buffer, DWORD size) { return GetModuleFileNameW(nullptr, buffer, size); });
}
