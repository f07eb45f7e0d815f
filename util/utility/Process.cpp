#include "utility/Process.h"

#include "utility/StaticInitialize.h"

namespace Vexal::Process {

FormatArgument getSetting(const std::wstring& name, const FormatArgument& fallback) {
  EarlyGlobals* globals = EarlyGlobals::get();
  if (!globals) return {};
  const Mutex::Guard guard(globals->processMutex);
  const auto found = globals->settings.find(name);
  return found == globals->settings.end() ? fallback : found->second;
}

bool getBooleanSetting(const std::wstring& name, bool fallback) {
  const auto lowByteIsSet = []<class T>(const T& value) {
    if constexpr (std::is_integral_v<T>) return static_cast<uint8_t>(value) != 0;
    return false;
  };
  return std::visit(lowByteIsSet, getSetting(name, fallback).getValue());
}

}  // namespace Vexal::Process
