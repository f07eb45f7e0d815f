#pragma once

#include "files/pvPathText.h"
#include "system/pvStatus.h"
#include "text/pvMBString.h"

// Loads shared libraries and finds their functions.
class pvILibraryLoaderOperations {
 public:
  using Module = void*;
  using Symbol = void (*)();

  // The name is plain ASCII and comes without the suffix.
  virtual pvStatus load_library(const pvMBString& name, Module& module) const;
  virtual pvStatus load_library_path(const pvPathText& path, Module& module) const = 0;
  virtual pvStatus get_symbol(Module module, const char* name, Symbol& symbol) const = 0;
  virtual pvStatus free_library(Module module) const = 0;
  virtual pvMBString library_suffix() const = 0;
  // The process's executable; a text without buffer on failure.
  virtual pvPathText module_file_name() const = 0;
  virtual ~pvILibraryLoaderOperations() = default;
};
