#pragma once

#include "system/pvISynchOperations.h"

// Locks and waiting over Windows.
class pvWinSynchOperations : public pvISynchOperations {
 public:
  static const pvWinSynchOperations& instance();

  std::unique_ptr<pvICriticalSection> new_critical_section() const override;
  void sleep(uint32_t milliseconds) const override;
};
