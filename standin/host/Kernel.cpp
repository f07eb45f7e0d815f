/*
 * Runs a job through the kernel library, whose functions are found by name at run time. Export
 * finds the library's own functions, while Processor finds those of an object through the lookup
 * in its handle. RunJob creates a processor, gives it one stream object for messages, progress and
 * toolpath, and starts the job. The processor is released on the way out, also when a step throws.
 */
#include "Kernel.h"

#include <stdexcept>

namespace zxhost {
namespace {

void Require(int32_t status, const std::string& action) {
  if (status != TALVEC_SUCCESS)
    throw std::runtime_error("cannot " + action + ": status " + std::to_string(status));
}

// Owns the reference that came with a processor's handle.
class Processor {
 public:
  // The release function is looked up here because Entry may throw, which a destructor must not
  // do. Entry reads handle_, so that member must stay declared before release_.
  explicit Processor(talvec_handle handle)
      : handle_(handle),
        release_(Entry<talvec_base_releaseinstance_fn>("talvec_base_releaseinstance")) {}
  // A copy would release the same reference a second time.
  Processor(const Processor&) = delete;
  ~Processor() { release_(&handle_); }

  void SetStream(const char* setter, talvec_handle stream) {
    Require(Entry<int32_t(talvec_handle*, talvec_handle*)>(setter)(&handle_, &stream),
            "set a stream");
  }

  int32_t ProcessJob(const std::string& path) {
    return Entry<talvec_jobfileprocessing_processjob_fn>("talvec_jobfileprocessing_processjob")(
        &handle_, path.c_str());
  }

 private:
  template <typename Function>
  Function* Entry(const std::string& name) const {
    void* entry = nullptr;
    Require(handle_.lookup(name.c_str(), &entry), "find " + name);
    return reinterpret_cast<Function*>(entry);
  }

  talvec_handle handle_;
  talvec_base_releaseinstance_fn* release_;
};

}  // namespace

template <typename Function>
Function* Kernel::Export(const char* name) const {
  void* address = FindExport(library_.get(), name);
  if (address == nullptr) throw std::runtime_error(std::string("the kernel lacks ") + name);
  return reinterpret_cast<Function*>(address);
}

std::string Kernel::Version() const {
  auto* getVersion = Export<decltype(zentrix_getlibraryversion)>("zentrix_getlibraryversion");
  uint32_t major = 0, minor = 0, patch = 0;
  Require(getVersion(&major, &minor, &patch), "read the kernel's version");
  return std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(patch);
}

// Made without a kernel object, whose only use is to hold a filter factory: this host has no
// smoothing or gouge check to offer.
talvec_handle Kernel::CreateProcessor(const Options& options, Streams& streams) const {
  talvec_handle processor{};
  // The plain function takes neither a baseline nor the skip flag, so it serves only when both are
  // unset.
  if (options.baseline.empty() && !options.skipCalculation) {
    auto* create =
        Export<decltype(zentrix_createjobfileprocessor)>("zentrix_createjobfileprocessor");
    Require(create(&processor), "create a processor");
  } else {
    auto* create =
        Export<decltype(zentrix_createjobfileprocessorex)>("zentrix_createjobfileprocessorex");
    talvec_handle gougeCheckStream = streams.IdleHandle();
    Require(
        create(options.baseline.c_str(), options.skipCalculation, &processor, &gougeCheckStream),
        "create a processor");
  }
  return processor;
}

int32_t Kernel::RunJob(const Options& options, Streams& streams) const {
  Processor processor(CreateProcessor(options, streams));
  processor.SetStream("talvec_jobfileprocessing_setmessageoutputstream", streams.Handle());
  processor.SetStream("talvec_jobfileprocessing_setprogressoutputstream", streams.Handle());
  processor.SetStream("talvec_jobfileprocessing_settoolpathoutputstream", streams.Handle());
  // The job's own status is returned, not thrown, so that the caller can weigh it together with
  // the errors reported on the way. The steps before it throw.
  return processor.ProcessJob(options.job);
}

}  // namespace zxhost
