#pragma once

#include "system/pvIProcessThreadOperations.h"

// The process and its threads over Windows.
class pvWinProcessThreadOperations : public pvIProcessThreadOperations {
 public:
  static const pvWinProcessThreadOperations& instance();

  uint32_t process_id() const override;
  std::unique_ptr<pvINativeThread> new_native_thread(std::shared_ptr<pvITask> task) const override;
};
