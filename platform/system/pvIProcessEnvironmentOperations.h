#pragma once

#include "files/pvPathText.h"
#include "text/pvString.h"

// The variables and the current directory of the process.
class pvIProcessEnvironmentOperations {
 public:
  virtual bool set_variable(const pvString& name, const pvString& value) const = 0;
  // A string without buffer when the variable is not set.
  virtual pvString get_variable(const pvString& name) const = 0;
  // A text without buffer on failure.
  virtual pvPathText current_directory() const = 0;
  virtual ~pvIProcessEnvironmentOperations() = default;
};
