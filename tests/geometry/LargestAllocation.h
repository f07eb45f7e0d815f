#pragma once

#include <cstddef>

// The largest request to `operator new` since the last call.
std::size_t TakeLargestAllocation();
