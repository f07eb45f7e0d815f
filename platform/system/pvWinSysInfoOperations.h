#pragma once

#include "system/pvISysInfoOperations.h"

// What Windows tells of the machine.
class pvWinSysInfoOperations : public pvISysInfoOperations {
 public:
  static const pvWinSysInfoOperations& instance();

  pvString computer_name() const override;
};
