#pragma once

#include <zxUtil/zxAutoPointer.h>
#include <zxUtil/zxstring.h>

#include <cstdint>

// The step of the calculation that is under way, and how far it has come in percent.
struct zxProgressRecord {
  friend bool operator==(const zxProgressRecord&, const zxProgressRecord&) = default;

  int32_t subOperation;
  int32_t subOperationProgress;
};

// Follows a calculation, on the thread that runs it, and may stop it.
class zxUpdateHandler {
 public:
  virtual ~zxUpdateHandler() = default;

  virtual void UpdateProgress(const zxProgressRecord& record, int32_t percentage) = 0;
  virtual bool IsAborted() const = 0;
  virtual void HandleMessage(misc::zxAutoPointer<misc::zxstring> message) = 0;
  virtual void HandleWarning(int32_t id) = 0;
};
