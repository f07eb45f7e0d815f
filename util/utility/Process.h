#pragma once

#include <string>

#include "utility/Format.h"

// The process-wide settings. Before the library is initialised and after it is cleaned up, the
// fallback is not used: every setting is then unspecified, and false.
namespace Vexal::Process {

FormatArgument getSetting(const std::wstring& name, const FormatArgument& fallback);
bool getBooleanSetting(const std::wstring& name, bool fallback);

}  // namespace Vexal::Process
