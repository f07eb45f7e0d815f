#include <fcntl.h>
#include <io.h>
#include <windows.h>

// This one needs windows.h before it.
#include <shellapi.h>

#include <cstdio>
#include <stdexcept>

#include "System.h"

namespace zxhost {
namespace {

std::string ToUtf8(const std::wstring& text) {
  const std::u8string bytes = std::filesystem::path(text).u8string();
  return {bytes.begin(), bytes.end()};
}

// A library that refuses to load may throw through the loader. Its exception belongs to another
// C++ runtime, so it must end the program rather than reach a handler of ours.
HMODULE LoadBesideProgram(const wchar_t* name) noexcept {
  const DWORD folders = LOAD_LIBRARY_SEARCH_APPLICATION_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32;
  return LoadLibraryExW(name, nullptr, folders);
}

}  // namespace

// The narrow arguments have lost whatever the system's code page cannot hold.
std::vector<std::string> Arguments(int, char**) {
  int count = 0;
  wchar_t** words = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> arguments;
  for (int i = 1; i < count; ++i) arguments.push_back(ToUtf8(words[i]));
  LocalFree(words);
  return arguments;
}

void PrepareStandardStreams() {
  SetConsoleOutputCP(CP_UTF8);
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
}

bool StandardErrorIsTerminal() {
  DWORD mode = 0;
  return GetConsoleMode(GetStdHandle(STD_ERROR_HANDLE), &mode) != 0;
}

void* OpenKernelLibrary() {
  HMODULE library = LoadBesideProgram(L"zxkernel.dll");
  if (library == nullptr) {
    const DWORD error = GetLastError();
    throw std::runtime_error("cannot load zxkernel.dll: system error " + std::to_string(error));
  }
  return library;
}

void* FindExport(void* library, const char* name) {
  return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library), name));
}

void CloseLibrary(void* library) { FreeLibrary(static_cast<HMODULE>(library)); }

}  // namespace zxhost
