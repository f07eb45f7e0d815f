#include <csignal>
#include <cstdlib>
#include <fstream>

#include "Posix.h"

namespace {

constexpr DWORD kMessageNotFound = 317;

std::wstring_view MessageOf(DWORD code) {
  switch (code) {
    case ERROR_SUCCESS:
      return L"No error.\r\n";
    case ERROR_FILE_NOT_FOUND:
      return L"There is no such file.\r\n";
    case ERROR_PATH_NOT_FOUND:
      return L"There is no such directory.\r\n";
    case ERROR_ACCESS_DENIED:
      return L"Permission is denied.\r\n";
    case ERROR_INVALID_HANDLE:
      return L"The handle is not open.\r\n";
    case ERROR_NOT_ENOUGH_MEMORY:
      return L"Memory has run out.\r\n";
    case ERROR_DISK_FULL:
      return L"The disk is full.\r\n";
    default:
      return {};
  }
}

}  // namespace

DWORD FormatMessageW(DWORD, LPCVOID, DWORD code, DWORD, LPWSTR buffer, DWORD, void*) {
  const std::wstring_view message = MessageOf(code);
  if (message.empty()) return posix::Fail(kMessageNotFound);
  auto* text = static_cast<wchar_t*>(std::calloc(message.size() + 1, sizeof(wchar_t)));
  if (!text) return posix::Fail(ERROR_NOT_ENOUGH_MEMORY);
  *reinterpret_cast<wchar_t**>(buffer) = text;
  return posix::CopyOut(message, text, message.size() + 1);
}

BOOL GetVersionExW(OSVERSIONINFOW* version) {
  version->dwMajorVersion = 10;
  version->dwMinorVersion = 0;
  version->dwPlatformId = VER_PLATFORM_WIN32_NT;
  if (version->dwOSVersionInfoSize == sizeof(OSVERSIONINFOEXW))
    static_cast<OSVERSIONINFOEXW*>(version)->wProductType = VER_NT_WORKSTATION;
  return TRUE;
}

BOOL GetConsoleMode(HANDLE, DWORD*) { return posix::Fail(ERROR_INVALID_HANDLE); }

BOOL IsDebuggerPresent() {
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word;) {
    if (word == "TracerPid:") return status >> word && word != "0";
  }
  return FALSE;
}

void DebugBreak() { std::raise(SIGTRAP); }
