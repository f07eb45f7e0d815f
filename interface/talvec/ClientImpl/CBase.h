#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "zxkernel.h"

namespace Talvec::Binding::ClientImpl {

int32_t talvec_base_symbollookup(const char* name, void** entry);

/// Base of the kernel's objects that are called by name through a handle. Such an object is made
/// with `new` and no reference, acquired by its maker, and deletes itself at its last release.
class CBase {
 public:
  CBase() = default;
  CBase(const CBase&) = delete;
  CBase& operator=(const CBase&) = delete;
  virtual ~CBase() = default;

  /// These objects keep no error: always false, with the text left as it was.
  virtual bool GetLastError(std::string& text);
  virtual void ReleaseInstance();
  virtual void AcquireInstance();
  /// The version of the binding.
  virtual void GetVersion(uint32_t* major, uint32_t* minor, uint32_t* patch);
  virtual talvec_symbollookupmethod GetSymbolLookupMethod();

  talvec_handle GetHandle() { return {this, GetSymbolLookupMethod()}; }

 private:
  uint64_t references_ = 0;
};

/// Hands a new object's first reference to a new wrapper, the kernel's hold on it, and returns the
/// object for its set-up too. A wrapper that fails may or may not have given its reference back, so
/// a second reference keeps the object alive until the wrapper stands; should it not, nothing else
/// knows the object and it goes at once.
template <typename Wrapper, typename Object>
std::pair<std::shared_ptr<Wrapper>, Object*> WrapNew(std::unique_ptr<Object> object) {
  object->AcquireInstance();  // the wrapper's
  object->AcquireInstance();  // ours, while the wrapper is made
  auto wrapper = std::make_shared<Wrapper>(object->GetHandle());
  Object* made = object.release();
  made->ReleaseInstance();
  return {std::move(wrapper), made};
}

}  // namespace Talvec::Binding::ClientImpl
