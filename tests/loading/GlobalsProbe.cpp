// Usage: globals_probe EXPORT DISTANCE
// Loads the shipped library and calls an accessor that it does not export, found by its distance in
// bytes from a function that it does. Succeeds when the accessor has an object to give.

#include <string>

#include "host/System.h"

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  void* const library = zxhost::OpenKernelLibrary();
  char* const exported = static_cast<char*>(zxhost::FindExport(library, argv[1]));
  const bool exists = reinterpret_cast<void* (*)()>(exported + std::stoll(argv[2]))() != nullptr;
  zxhost::CloseLibrary(library);
  return exists ? 0 : 1;
}
