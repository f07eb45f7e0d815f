#pragma once

#include <zxgeolib/zxUpdateHandler.h>

#include <cstdint>

#include "processing/zxiStreams.h"
#include "text/pvString.h"

class zxaPlatform;

// "UNKNOWN" for an id that names no step of the engine.
const char* GetSubOperationName(int32_t id);

// Passes the engine's progress on to the host, and the host's wish to abort back to the engine.
class zxiProgressUpdater : public zxUpdateHandler {
 public:
  zxiProgressUpdater(zxiProgressStream progress, zxiMessageStream messages,
                     const zxaPlatform* platform);

  void UpdateProgress(const zxProgressRecord& record, int32_t percentage) override;
  bool IsAborted() const override { return abort_; }
  void HandleMessage(misc::zxAutoPointer<misc::zxstring>) override {}
  void HandleWarning(int32_t id) override;

 private:
  void SendPercentage(int32_t percentage);
  void DescribeSubOperation(const zxProgressRecord& record);
  void Debug(const pvString& text) const;

  zxiProgressStream progress_;
  zxiMessageStream messages_;
  const zxaPlatform* platform_;
  // Only the host writes this.
  bool abort_ = false;
  int32_t lastProgress_ = -1;
  int32_t lastSubOperation_ = -1;
  int32_t lastSubOperationProgress_ = -1;
};
