#include "system/pvWinSynchOperations.h"

#include "system/pvWindows.h"

namespace {

class pvWinCriticalSection : public pvICriticalSection {
 public:
  pvWinCriticalSection() { InitializeCriticalSection(&section_); }
  pvWinCriticalSection(const pvWinCriticalSection&) = delete;
  pvWinCriticalSection& operator=(const pvWinCriticalSection&) = delete;
  ~pvWinCriticalSection() override { DeleteCriticalSection(&section_); }

  void enter() override { EnterCriticalSection(&section_); }
  void leave() override { LeaveCriticalSection(&section_); }

 private:
  CRITICAL_SECTION section_;
};

}  // namespace

const pvWinSynchOperations& pvWinSynchOperations::instance() {
  static const pvWinSynchOperations operations;
  return operations;
}

std::unique_ptr<pvICriticalSection> pvWinSynchOperations::new_critical_section() const {
  return std::make_unique<pvWinCriticalSection>();
}

void pvWinSynchOperations::sleep(uint32_t milliseconds) const { Sleep(milliseconds); }
