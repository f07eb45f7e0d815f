#pragma once

#include <cstdint>
#include <memory>
#include <utility>

// The work of a native thread.
class pvITask {
 public:
  virtual void run() = 0;
  virtual ~pvITask() = default;
};

// A running thread. Destroying it does not wait: join first, or keep the task alive.
class pvINativeThread {
 public:
  // Waits for the task to end and returns the system's wait result.
  virtual uint32_t join() = 0;
  virtual ~pvINativeThread() = default;

  bool joined() const { return joined_; }

 protected:
  explicit pvINativeThread(std::shared_ptr<pvITask> task) : task_(std::move(task)) {}

  std::shared_ptr<pvITask> task_;
  bool joined_ = false;
};

// The process and its threads.
class pvIProcessThreadOperations {
 public:
  virtual uint32_t process_id() const = 0;
  // The thread starts at once.
  virtual std::unique_ptr<pvINativeThread> new_native_thread(
      std::shared_ptr<pvITask> task) const = 0;
  virtual ~pvIProcessThreadOperations() = default;
};
