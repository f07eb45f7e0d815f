#pragma once

#include <cstdint>
#include <memory>

// Mutual exclusion between threads. The thread that holds a section may enter it again.
class pvICriticalSection {
 public:
  virtual void enter() = 0;
  virtual void leave() = 0;
  virtual ~pvICriticalSection() = default;
};

// Locks and waiting.
class pvISynchOperations {
 public:
  virtual std::unique_ptr<pvICriticalSection> new_critical_section() const = 0;
  virtual void sleep(uint32_t milliseconds) const = 0;
  virtual ~pvISynchOperations() = default;
};
