#include <dlfcn.h>
#include <unistd.h>

#include <stdexcept>

#include "System.h"

namespace zxhost {

std::vector<std::string> Arguments(int argc, char** argv) { return {argv + 1, argv + argc}; }

void PrepareStandardStreams() {}

bool StandardErrorIsTerminal() { return isatty(STDERR_FILENO) != 0; }

void* OpenKernelLibrary() {
  auto path = std::filesystem::read_symlink("/proc/self/exe").replace_filename("libzxkernel.so");
  void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) throw std::runtime_error(dlerror());
  return library;
}

void* FindExport(void* library, const char* name) { return dlsym(library, name); }

void CloseLibrary(void* library) { dlclose(library); }

}  // namespace zxhost
