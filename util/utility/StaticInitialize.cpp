#include "utility/StaticInitialize.h"

#include "system/pvWindows.h"

namespace Vexal {
namespace {

constinit EarlyGlobals* liveEarly = nullptr;
constinit LateGlobals* liveLate = nullptr;

// 101 is the first priority that is not the runtime's own.
[[gnu::init_priority(101)]] EarlyGlobals early;
LateGlobals late;

int64_t queryCounterFrequency() {
  LARGE_INTEGER frequency{};
  QueryPerformanceFrequency(&frequency);
  VEXAL_CHECK_AT(frequency.QuadPart != 0, "temp.QuadPart != 0", "util/utility/Timer", 106);
  return frequency.QuadPart != 0 ? frequency.QuadPart : 1;
}

}  // namespace

EarlyGlobals::EarlyGlobals() {
  const bool created = processMutex.create();
  VEXAL_CHECK_AT(created, "Process::mutex.create()", "util/utility/static_initialize", 79);
  liveEarly = this;
  spinLock.create();
}

EarlyGlobals::~EarlyGlobals() { liveEarly = nullptr; }

EarlyGlobals* EarlyGlobals::get() { return liveEarly; }

LateGlobals::LateGlobals()
    : loadingThread(GetCurrentThreadId()), counterFrequency(queryCounterFrequency()) {
  liveLate = this;
}

LateGlobals::~LateGlobals() { liveLate = nullptr; }

LateGlobals* LateGlobals::get() { return liveLate; }

}  // namespace Vexal
