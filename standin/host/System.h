#pragma once

// The little that zxhost does differently on Linux and on Windows.

#include <filesystem>
#include <string>
#include <vector>

namespace zxhost {

// Without the program's name, in UTF-8.
std::vector<std::string> Arguments(int argc, char** argv);

// Makes standard output and standard error carry UTF-8 with plain line feeds.
void PrepareStandardStreams();
bool StandardErrorIsTerminal();

// The kernel library that lies beside this program. Throws when it cannot be loaded.
void* OpenKernelLibrary();
void* FindExport(void* library, const char* name);
void CloseLibrary(void* library);

inline std::filesystem::path PathFromUtf8(const std::string& text) {
  return std::u8string(text.begin(), text.end());
}

}  // namespace zxhost
