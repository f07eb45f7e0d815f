/*
 * Runs Win32-style threads, waits, sleeps and critical sections on the standard library and
 * pthreads. A new thread and its handle share a promise and its future: the routine's return value
 * fulfils the promise, and WaitForSingleObject waits on the future kept by the handle's object. A
 * critical section is a recursive mutex that must be initialised before it is entered and deleted
 * after its last use.
 */
#include <unistd.h>

#include <chrono>
#include <future>
#include <system_error>
#include <thread>

#include "Posix.h"

namespace {

// The thread runs detached, since closing its handle must neither stop nor await it.
struct Thread : posix::Object {
  std::shared_future<DWORD> exitCode;
};

}  // namespace

HANDLE CreateThread(SECURITY_ATTRIBUTES*, SIZE_T, LPTHREAD_START_ROUTINE routine, LPVOID argument,
                    DWORD, DWORD*) {
  std::promise<DWORD> exitCode;
  auto thread = std::make_shared<Thread>();
  thread->exitCode = exitCode.get_future();
  try {
    // The closure owns the promise, so the thread can deliver its result even after the handle is
    // closed; `mutable` lets set_value change it.
    std::thread([routine, argument, result = std::move(exitCode)]() mutable {
      result.set_value(routine(argument));
    }).detach();
  } catch (const std::system_error&) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  return posix::NewHandle(std::move(thread));
}

DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds) {
  const auto thread = posix::Find<Thread>(handle);
  if (!thread) return WAIT_FAILED;
  // INFINITE is a marker, not a duration: taken as milliseconds it would time out after about 49.7
  // days.
  if (milliseconds == INFINITE) {
    thread->exitCode.wait();
    return WAIT_OBJECT_0;
  }
  const auto state = thread->exitCode.wait_for(std::chrono::milliseconds(milliseconds));
  return state == std::future_status::ready ? WAIT_OBJECT_0 : WAIT_TIMEOUT;
}

DWORD GetCurrentThreadId() { return static_cast<DWORD>(gettid()); }

void Sleep(DWORD milliseconds) {
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void InitializeCriticalSection(CRITICAL_SECTION* section) {
  pthread_mutexattr_t attributes;
  pthread_mutexattr_init(&attributes);
  // Lets the owner enter again without a deadlock; it must leave as often as it entered.
  pthread_mutexattr_settype(&attributes, PTHREAD_MUTEX_RECURSIVE);
  pthread_mutex_init(&section->mutex, &attributes);
  pthread_mutexattr_destroy(&attributes);
}

void DeleteCriticalSection(CRITICAL_SECTION* section) { pthread_mutex_destroy(&section->mutex); }

void EnterCriticalSection(CRITICAL_SECTION* section) { pthread_mutex_lock(&section->mutex); }

void LeaveCriticalSection(CRITICAL_SECTION* section) { pthread_mutex_unlock(&section->mutex); }
