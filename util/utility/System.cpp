#include "utility/System.h"

#include <memory>

#include "system/pvWindows.h"
#include "utility/StaticInitialize.h"

namespace Vexal::System {
namespace {

constexpr DWORD kDefaultLanguage = 0x400;

Version queryVersion() {
  OSVERSIONINFOEXW info{};
  for (const DWORD size : {sizeof(OSVERSIONINFOEXW), sizeof(OSVERSIONINFOW)}) {
    info.dwOSVersionInfoSize = size;
    if (GetVersionExW(reinterpret_cast<OSVERSIONINFOW*>(&info))) break;
  }
  return {info.dwPlatformId, info.dwMajorVersion, info.dwMinorVersion, info.wProductType};
}

bool kernel32Has(const char* name) {
  const EarlyGlobals* globals = EarlyGlobals::get();
  return globals && DynamicLibrary::hasSymbol(globals->kernel32.get(), name);
}

}  // namespace

Validified<std::wstring> getMessageText(uint32_t code) {
  wchar_t* text = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, code, kDefaultLanguage, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  if (length == 0) return {};
  const std::unique_ptr<void, decltype(&LocalFree)> owner(text, LocalFree);
  return std::wstring(text, length);
}

OperatingSystem getOperatingSystem() { return classify(queryVersion(), kernel32Has); }

OperatingSystem classify(const Version& version, bool (*hasExport)(const char*)) {
  using enum OperatingSystem;
  const auto [platform, major, minor, product] = version;
  if (platform == VER_PLATFORM_WIN32_WINDOWS) return Windows9x;
  if (platform != VER_PLATFORM_WIN32_NT || major < 4) return Unknown;
  if (major > 6) return Later;
  if (major == 6) return minor == 0 ? Nt60 : Nt61;
  if (major == 5 && minor >= 2) return product == VER_NT_WORKSTATION ? Nt51 : Nt52;

  const bool hasCallsOf52 =
      hasExport("GetProcessIdOfThread") || hasExport("SetProcessWorkingSetSizeEx");
  if (major == 5 && minor == 1) {
    const bool server = product == VER_NT_DOMAIN_CONTROLLER || product == VER_NT_SERVER;
    return hasCallsOf52 && !server ? Nt52 : Nt51;
  }
  if (hasCallsOf52) return Nt52;
  if (hasExport("IsWow64Process") || hasExport("IsProcessInJob")) return Nt51;
  if (major == 5 || hasExport("CreateJobObject") || hasExport("GetProcessIoCounters")) return Nt50;
  return Nt4;
}

}  // namespace Vexal::System
