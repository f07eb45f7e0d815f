#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "talvec/ETalvecException.h"
#include "zxkernel.h"

namespace Talvec::Binding {

class EntryTable;

/// The kernel's hold on an object behind a handle, and its only way to call that object.
///
/// A wrapper releases one reference when it ends. Constructing it takes none, so it adopts the one
/// that came with a returned handle; `WrapAndAcquire` is for a handle that was only lent.
class CBase {
 public:
  explicit CBase(const talvec_handle& handle);
  CBase(const CBase&) = delete;
  CBase& operator=(const CBase&) = delete;
  virtual ~CBase();

  /// Throws `ETalvecException` for a result other than 0.
  virtual void CheckResultNoObject(int32_t result);
  /// The same, with the object's last-error text as the detail.
  virtual void CheckResult(int32_t result);

  /// Reads the object's last-error text and says whether it has an error.
  bool GetLastError(std::string& text);

  /// If this fails, the wrapper has no reference and will release none.
  void AcquireInstance();

  const talvec_handle& GetHandle() const { return handle_; }

 protected:
  /// The one road of every wrapped operation: a missing entry and a failing one both throw.
  template <typename Entry, typename... Arguments>
  void Call(const char* operation, Entry* entry, Arguments... arguments) {
    if (entry == nullptr) ThrowNotFound(operation);
    CheckResult(Invoke(entry, arguments...));
  }

  /// Wraps a handle that this object has just returned, together with its reference.
  template <typename Wrapper>
  std::shared_ptr<Wrapper> Adopt(const talvec_handle& returned) {
    if (returned.object == nullptr) CheckResult(INVALIDPARAM);
    return std::make_shared<Wrapper>(returned);
  }

  static talvec_handle HandleOrEmpty(const CBase* wrapper) {
    return wrapper != nullptr ? wrapper->handle_ : talvec_handle{};
  }

 private:
  /// The callee gets a copy of the handle, so that it cannot alter ours.
  template <typename Entry, typename... Arguments>
  int32_t Invoke(Entry* entry, Arguments... arguments) const {
    talvec_handle copy = handle_;
    return entry(&copy, arguments...);
  }

  [[noreturn]] static void ThrowNotFound(const char* operation);

  const EntryTable& baseEntries_;
  talvec_handle handle_;
  bool holdsReference_ = true;
};

/// Wraps a handle that the host passed in as an argument, taking a reference of our own.
template <typename Wrapper>
std::shared_ptr<Wrapper> WrapAndAcquire(const talvec_handle& handle) {
  auto wrapper = std::make_shared<Wrapper>(handle);
  wrapper->AcquireInstance();
  return wrapper;
}

}  // namespace Talvec::Binding
