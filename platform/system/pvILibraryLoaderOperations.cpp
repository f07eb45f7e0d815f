#include "system/pvILibraryLoaderOperations.h"

pvStatus pvILibraryLoaderOperations::load_library(const pvMBString& name, Module& module) const {
  auto status = pvTextStatus::Valid;
  const pvString fileName(pvString::Ascii{}, (name + library_suffix()).data(), status);
  if (status != pvTextStatus::Valid) return pvStatus(pvStatus::kFailure);
  return load_library_path(pvPathText::normalise(fileName), module);
}
