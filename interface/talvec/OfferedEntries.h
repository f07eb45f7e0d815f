#pragma once

// What the kernel's own objects need in order to offer entries to the host.

#include <cstdint>
#include <span>
#include <string_view>

#include "zxkernel.h"

namespace Talvec::Binding {

struct NamedEntry {
  template <typename Function>
  NamedEntry(std::string_view entryName, Function* function)
      : name(entryName), address(reinterpret_cast<void*>(function)) {}

  std::string_view name;
  void* address;
};

/// The body of a lookup function. A name that is not in the table goes to `fallback`, if any.
int32_t LookUp(std::span<const NamedEntry> table, const char* name, void** entry,
               talvec_symbollookupmethod fallback = nullptr) noexcept;

/// Answers a request for a last-error text with its length, the text, or both; either pointer may
/// be null. False when the buffer is too small.
[[nodiscard]] bool WriteErrorText(std::string_view text, uint32_t bufferSize, uint32_t* length,
                                  char* buffer) noexcept;

}  // namespace Talvec::Binding
