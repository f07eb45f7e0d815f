#pragma once

#include <cstdint>
#include <string>

namespace zxhost {

// The best that can be said of a job that the kernel refused with this status and no message.
std::string ExplainSilentFailure(const std::string& jobFile, int32_t status);

}  // namespace zxhost
