#pragma once

#include <cstdint>

namespace Vexal {

enum class SeekOrigin : uint32_t { Begin = 0, Current = 1, End = 2 };

}  // namespace Vexal
