#include "system/pvWinProcessThreadOperations.h"

#include "system/pvWindows.h"

namespace {

DWORD WINAPI RunTask(LPVOID task) {
  static_cast<pvITask*>(task)->run();
  return 0;
}

class pvWinNativeThread : public pvINativeThread {
 public:
  explicit pvWinNativeThread(std::shared_ptr<pvITask> task)
      : pvINativeThread(std::move(task)),
        handle_(CreateThread(nullptr, 0, RunTask, task_.get(), 0, nullptr)) {}
  pvWinNativeThread(const pvWinNativeThread&) = delete;
  pvWinNativeThread& operator=(const pvWinNativeThread&) = delete;
  ~pvWinNativeThread() override { CloseHandle(handle_); }

  uint32_t join() override {
    joined_ = true;
    return WaitForSingleObject(handle_, INFINITE);
  }

 private:
  HANDLE handle_;
};

}  // namespace

const pvWinProcessThreadOperations& pvWinProcessThreadOperations::instance() {
  static const pvWinProcessThreadOperations operations;
  return operations;
}

uint32_t pvWinProcessThreadOperations::process_id() const { return GetCurrentProcessId(); }

std::unique_ptr<pvINativeThread> pvWinProcessThreadOperations::new_native_thread(
    std::shared_ptr<pvITask> task) const {
  return std::make_unique<pvWinNativeThread>(std::move(task));
}
