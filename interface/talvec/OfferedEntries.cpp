#include "talvec/OfferedEntries.h"

#include <algorithm>

#include "talvec/ETalvecException.h"

namespace Talvec::Binding {

int32_t LookUp(std::span<const NamedEntry> table, const char* name, void** entry,
               talvec_symbollookupmethod fallback) noexcept {
  if (name == nullptr || entry == nullptr) return INVALIDPARAM;
  const auto found = std::ranges::find(table, std::string_view(name), &NamedEntry::name);
  if (found != table.end()) {
    *entry = found->address;
    return SUCCESS;
  }
  *entry = nullptr;
  return fallback != nullptr ? fallback(name, entry) : COULDNOTFINDLIBRARYEXPORT;
}

bool WriteErrorText(std::string_view text, uint32_t bufferSize, uint32_t* length,
                    char* buffer) noexcept {
  if (length != nullptr) *length = static_cast<uint32_t>(text.size() + 1);
  if (buffer == nullptr) return true;
  if (text.size() >= bufferSize) return false;
  *std::ranges::copy(text, buffer).out = '\0';
  return true;
}

}  // namespace Talvec::Binding
