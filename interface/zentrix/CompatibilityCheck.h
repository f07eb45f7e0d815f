#pragma once

#include <zxUtil/zxCompatibilityChecker.h>

namespace Zentrix::Impl {

/// Strings and vectors pass between the kernel and the engine, so both must be built alike. Shows
/// any difference, and throws `std::runtime_error` with the report when the answer is to give up.
/// Runs by itself, once, when the library is loaded.
void CheckBuildCompatibility(misc::zxCompatibilityChecker& checker);

}  // namespace Zentrix::Impl
