#pragma once

#include "text/pvString.h"

// Facts about the machine.
class pvISysInfoOperations {
 public:
  // An error text when the system does not tell.
  virtual pvString computer_name() const = 0;
  virtual ~pvISysInfoOperations() = default;
};
