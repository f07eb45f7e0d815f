#include "talvec/EntryTable.h"

#include "talvec/ETalvecException.h"

namespace Talvec::Binding {

void ResolveRequired(talvec_symbollookupmethod lookup, const std::string& name, void** slot) {
  ResolveOptional(lookup, name, slot);
  if (*slot == nullptr) throw ETalvecException(COULDNOTFINDLIBRARYEXPORT);
}

void ResolveOptional(talvec_symbollookupmethod lookup, const std::string& name, void** slot) {
  if (lookup == nullptr || lookup(name.c_str(), slot) != SUCCESS) *slot = nullptr;
}

EntryTable::Address EntryTable::Required(const std::string& name) const {
  Address address;
  ResolveRequired(lookup_, name, &address.value);
  return address;
}

EntryTable::Address EntryTable::Optional(const std::string& name) const {
  Address address;
  ResolveOptional(lookup_, name, &address.value);
  return address;
}

}  // namespace Talvec::Binding
