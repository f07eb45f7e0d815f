#pragma once

// The frame that all `talvec_*` entries of the kernel share.

#include "talvec/ClientImpl/CBase.h"
#include "talvec/ETalvecException.h"

namespace Talvec::Binding::ClientImpl {

/// Runs an entry's work and turns whatever it throws into the entry's result.
template <typename Work>
int32_t Guarded(Work work) noexcept {
  try {
    work();
    return SUCCESS;
  } catch (const ETalvecException& failure) {
    return failure.GetCode();
  } catch (...) {
    return GENERICEXCEPTION;
  }
}

template <typename... Pointees>
void RequireNonNull(const Pointees*... pointers) {
  if (((pointers == nullptr) || ...)) throw ETalvecException(INVALIDPARAM);
}

/// The object behind a handle; `INVALIDCAST` when it is not one of ours.
CBase& ObjectOf(const talvec_handle* handle);

template <typename Interface>
Interface& As(const talvec_handle* handle) {
  auto* object = dynamic_cast<Interface*>(&ObjectOf(handle));
  if (object == nullptr) throw ETalvecException(INVALIDCAST);
  return *object;
}

}  // namespace Talvec::Binding::ClientImpl
