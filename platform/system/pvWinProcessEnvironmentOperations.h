#pragma once

#include "system/pvIProcessEnvironmentOperations.h"

// The environment as the Windows C runtime keeps it.
class pvWinProcessEnvironmentOperations : public pvIProcessEnvironmentOperations {
 public:
  static const pvWinProcessEnvironmentOperations& instance();

  bool set_variable(const pvString& name, const pvString& value) const override;
  pvString get_variable(const pvString& name) const override;
  pvPathText current_directory() const override;
};
