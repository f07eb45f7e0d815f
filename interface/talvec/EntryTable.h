#pragma once

#include <map>
#include <string>

#include "zxkernel.h"

namespace Talvec::Binding {

/// Resolves an entry that the object must offer; throws COULDNOTFINDLIBRARYEXPORT without it.
void ResolveRequired(talvec_symbollookupmethod lookup, const std::string& name, void** slot);

/// Resolves an entry that the object may lack; the slot is then null.
void ResolveOptional(talvec_symbollookupmethod lookup, const std::string& name, void** slot);

/// The entries that one lookup function hands out. This base holds the five that every object
/// has. An interface derives from it and declares its own with `Optional` as their initialisers.
class EntryTable {
 public:
  /// A resolved address, which takes the function type of the member that it initialises.
  struct Address {
    template <typename Function>
    operator Function*() const {
      return reinterpret_cast<Function*>(value);
    }
    void* value = nullptr;
  };

  explicit EntryTable(talvec_symbollookupmethod lookup) : lookup_(lookup) {}

 protected:
  Address Optional(const std::string& name) const;

 private:
  Address Required(const std::string& name) const;

  talvec_symbollookupmethod lookup_;  // Declared first: the entries are initialised from it.

 public:
  talvec_base_getlasterror_fn* getLastError = Required("talvec_base_getlasterror");
  talvec_base_releaseinstance_fn* releaseInstance = Required("talvec_base_releaseinstance");
  talvec_base_acquireinstance_fn* acquireInstance = Required("talvec_base_acquireinstance");
  talvec_base_getversion_fn* getVersion = Required("talvec_base_getversion");
  talvec_base_getsymbollookupmethod_fn* getSymbolLookupMethod =
      Required("talvec_base_getsymbollookupmethod");
};

/// The table of one interface for one lookup function, resolved once for the life of the library.
/// A table that fails to resolve is not kept.
template <typename Table>
const Table& CachedTable(talvec_symbollookupmethod lookup) {
  static std::map<talvec_symbollookupmethod, const Table> cache;
  return cache.try_emplace(lookup, lookup).first->second;
}

}  // namespace Talvec::Binding
