#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Options.h"
#include "Streams.h"
#include "System.h"

namespace zxhost {

// The kernel library, loaded at run time.
class Kernel {
 public:
  std::string Version() const;

  // Returns the job entry's status. Throws when the job cannot even be started.
  int32_t RunJob(const Options& options, Streams& streams) const;

 private:
  template <typename Function>
  Function* Export(const char* name) const;
  talvec_handle CreateProcessor(const Options& options, Streams& streams) const;

  std::unique_ptr<void, void (*)(void*)> library_{OpenKernelLibrary(), CloseLibrary};
};

}  // namespace zxhost
