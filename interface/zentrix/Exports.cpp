// The library's fifteen exported functions, and the lookups that hand some of them out by name.

#include <new>
#include <utility>

#include "talvec/OfferedEntries.h"
#include "zentrix/CZXKernel.h"
#include "zentrix/EZentrixInterfaceException.h"
#include "zxkernel.h"

using namespace Zentrix::Impl;
namespace Binding = Talvec::Binding;

namespace {

/// The object behind a handle, or null when it is not one of ours. Only the lookup function can
/// vouch for the pointer: casting a foreign object would crash.
IBase* FindObject(const talvec_handle* handle) noexcept {
  const bool ours = handle != nullptr && (handle->lookup == zentrix_base_symbollookup ||
                                          handle->lookup == zentrix_zxkernel_symbollookup);
  return ours ? static_cast<IBase*>(handle->object) : nullptr;
}

template <typename... Pointees>
void RequireNonNull(const Pointees*... pointers) {
  if (((pointers == nullptr) || ...)) throw EZentrixInterfaceException(TALVEC_INVALIDPARAM);
}

template <typename Interface = IBase>
Interface& As(const talvec_handle* handle) {
  RequireNonNull(handle);
  auto* object = dynamic_cast<Interface*>(FindObject(handle));
  if (object == nullptr) throw EZentrixInterfaceException(TALVEC_INVALIDCAST);
  return *object;
}

int32_t Failure(IBase* object, int32_t code, const char* text) noexcept {
  try {
    if (object != nullptr) object->SetLastError(text);
  } catch (const std::bad_alloc&) {
    // The text is lost, but the code still reaches the host.
  }
  return code;
}

/// Runs a function's work and turns whatever it throws into its result, and into the last error
/// of the object behind the handle.
template <typename Work>
int32_t GuardedOn(const talvec_handle* handle, Work work) noexcept {
  IBase* object = FindObject(handle);
  try {
    work();
    return TALVEC_SUCCESS;
  } catch (const EZentrixInterfaceException& failure) {
    return Failure(object, failure.GetCode(), failure.what());
  } catch (const std::exception& failure) {
    return Failure(object, TALVEC_GENERICEXCEPTION, failure.what());
  } catch (...) {
    return Failure(object, TALVEC_GENERICEXCEPTION, "Unhandled Exception");
  }
}

/// The same for the library's own functions, which leave no text anywhere.
template <typename Work>
int32_t Guarded(Work work) noexcept {
  return GuardedOn(nullptr, work);
}

template <typename Read>
void AnswerLastError(uint32_t bufferSize, uint32_t* length, char* buffer, bool* hasError,
                     Read read) {
  if (buffer == nullptr) RequireNonNull(length);
  RequireNonNull(hasError);
  std::string text;
  *hasError = read(text);
  if (!Binding::WriteErrorText(text, bufferSize, length, buffer))
    throw EZentrixInterfaceException(TALVEC_BUFFERTOOSMALL);
}

/// The handle comes with a reference of the host's own; the wrapper's goes with the wrapper.
talvec_handle HandOut(const IZXKernel::Processor& processor) {
  processor->AcquireInstance();
  return processor->GetHandle();
}

void CreateProcessor(const talvec_handle* kernel, talvec_handle* processor) {
  RequireNonNull(processor);
  *processor = HandOut(As<IZXKernel>(kernel).CreateJobfileProcessor());
}

void CreateProcessorEx(const talvec_handle* kernel, const char* baselinePath,
                       uint8_t skipCalculation, talvec_handle* processor,
                       const talvec_handle* gougeCheckStream) {
  RequireNonNull(kernel, baselinePath, processor, gougeCheckStream);
  auto stream = Binding::WrapAndAcquire<Binding::CToolpathOutputStream>(*gougeCheckStream);
  *processor = HandOut(As<IZXKernel>(kernel).CreateJobfileProcessorEx(
      baselinePath, skipCalculation != 0, std::move(stream)));
}

}  // namespace

int32_t zentrix_getlibraryversion(uint32_t* major, uint32_t* minor, uint32_t* patch) {
  return Guarded([&] {
    RequireNonNull(major, minor, patch);
    *major = kMajorVersion;
    *minor = kMinorVersion;
    *patch = kPatchVersion;
  });
}

int32_t zentrix_getlasterror(uint32_t bufferSize, uint32_t* length, char* buffer, bool* hasError) {
  return Guarded([&] {
    AnswerLastError(bufferSize, length, buffer, hasError, [](std::string&) { return false; });
  });
}

int32_t zentrix_createjobfileprocessor(talvec_handle* processor) {
  return Guarded([&] {
    CZXKernel temporary;
    CreateProcessor(&temporary.GetHandle(), processor);
  });
}

int32_t zentrix_createjobfileprocessorex(const char* baselinePath, uint8_t skipCalculation,
                                         talvec_handle* processor,
                                         talvec_handle* gougeCheckStream) {
  return Guarded([&] {
    CZXKernel temporary;
    CreateProcessorEx(&temporary.GetHandle(), baselinePath, skipCalculation, processor,
                      gougeCheckStream);
  });
}

int32_t zentrix_createzxkernel(talvec_handle* kernel) {
  return Guarded([&] {
    RequireNonNull(kernel);
    *kernel = (new CZXKernel)->GetHandle();
  });
}

int32_t zentrix_acquireinstance(talvec_handle* kernel) {
  return Guarded([&] { As(kernel).AcquireInstance(); });
}

int32_t zentrix_releaseinstance(talvec_handle* kernel) {
  return Guarded([&] { As(kernel).ReleaseInstance(); });
}

int32_t zentrix_zxkernel_setxfkfilterfactory(talvec_handle* kernel, talvec_handle* filterFactory) {
  return GuardedOn(kernel, [&] {
    RequireNonNull(kernel, filterFactory);
    auto factory = Binding::WrapAndAcquire<Binding::CFilterFactory>(*filterFactory);
    As<IZXKernel>(kernel).SetXFKFilterFactory(std::move(factory));
  });
}

int32_t zentrix_zxkernel_createjobfileprocessor(talvec_handle* kernel, talvec_handle* processor) {
  return GuardedOn(kernel, [&] { CreateProcessor(kernel, processor); });
}

int32_t zentrix_zxkernel_createjobfileprocessorex(talvec_handle* kernel, const char* baselinePath,
                                                  uint8_t skipCalculation, talvec_handle* processor,
                                                  talvec_handle* gougeCheckStream) {
  return GuardedOn(kernel, [&] {
    CreateProcessorEx(kernel, baselinePath, skipCalculation, processor, gougeCheckStream);
  });
}

int32_t zentrix_base_getlasterror(talvec_handle* kernel, uint32_t bufferSize, uint32_t* length,
                                  char* buffer, bool* hasError) {
  return GuardedOn(kernel, [&] {
    AnswerLastError(bufferSize, length, buffer, hasError,
                    [&](std::string& text) { return As(kernel).GetLastError(text); });
  });
}

int32_t zentrix_base_releaseinstance(talvec_handle* kernel) {
  return GuardedOn(kernel, [&] { As(kernel).ReleaseInstance(); });
}

int32_t zentrix_base_acquireinstance(talvec_handle* kernel) {
  return GuardedOn(kernel, [&] { As(kernel).AcquireInstance(); });
}

int32_t zentrix_base_getversion(talvec_handle* kernel, uint32_t* major, uint32_t* minor,
                                uint32_t* patch) {
  return GuardedOn(kernel, [&] {
    RequireNonNull(major, minor, patch);
    As(kernel).GetVersion(major, minor, patch);
  });
}

int32_t zentrix_base_getsymbollookupmethod(talvec_handle* kernel,
                                           talvec_symbollookupmethod* lookup) {
  return GuardedOn(kernel, [&] {
    RequireNonNull(lookup);
    *lookup = As(kernel).GetSymbolLookupMethod();
  });
}

int32_t Zentrix::Impl::zentrix_base_symbollookup(const char* name, void** entry) {
  static const Binding::NamedEntry kEntries[] = {
      {"zentrix_base_getlasterror", zentrix_base_getlasterror},
      {"zentrix_base_releaseinstance", zentrix_base_releaseinstance},
      {"zentrix_base_acquireinstance", zentrix_base_acquireinstance},
      {"zentrix_base_getversion", zentrix_base_getversion},
      {"zentrix_base_getsymbollookupmethod", zentrix_base_getsymbollookupmethod},
  };
  return Binding::LookUp(kEntries, name, entry);
}

int32_t Zentrix::Impl::zentrix_zxkernel_symbollookup(const char* name, void** entry) {
  static const Binding::NamedEntry kEntries[] = {
      {"zentrix_zxkernel_setxfkfilterfactory", zentrix_zxkernel_setxfkfilterfactory},
      {"zentrix_zxkernel_createjobfileprocessor", zentrix_zxkernel_createjobfileprocessor},
      {"zentrix_zxkernel_createjobfileprocessorex", zentrix_zxkernel_createjobfileprocessorex},
  };
  return Binding::LookUp(kEntries, name, entry, zentrix_base_symbollookup);
}
