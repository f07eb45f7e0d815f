#pragma once

#include "system/pvILibraryLoaderOperations.h"

// Loads Windows DLLs.
class pvWinLibraryLoaderOperations : public pvILibraryLoaderOperations {
 public:
  static const pvWinLibraryLoaderOperations& instance();

  pvStatus load_library_path(const pvPathText& path, Module& module) const override;
  pvStatus get_symbol(Module module, const char* name, Symbol& symbol) const override;
  pvStatus free_library(Module module) const override;
  pvMBString library_suffix() const override;
  pvPathText module_file_name() const override;
};
