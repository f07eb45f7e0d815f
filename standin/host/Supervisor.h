#pragma once

#include <cstdint>
#include <functional>

#include "Options.h"
#include "Streams.h"

namespace zxhost {

enum ExitStatus { kDone = 0, kFailed = 1, kBadUsage = 2, kInterrupted = 130 };

// All that surrounds one call of the job entry: the output, the verdict and the closing summary.
ExitStatus Supervise(const Options& options, const std::function<int32_t(Streams&)>& runJob);

}  // namespace zxhost
