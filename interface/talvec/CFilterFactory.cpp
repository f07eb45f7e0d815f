#include "talvec/CFilterFactory.h"

#include "talvec/CFilter.h"
#include "talvec/CProgressOutputStream.h"
#include "talvec/EntryTable.h"

namespace Talvec::Binding {

struct CFilterFactory::Entries : EntryTable {
  using EntryTable::EntryTable;

  Address getFilter = Optional("talvec_filterfactory_getfilter");
  talvec_filterfactory_getfilterjson_fn* getFilterJSON =
      Optional("talvec_filterfactory_getfilterjson");
  talvec_filterfactory_resetstate_fn* resetState = Optional("talvec_filterfactory_resetstate");
};

CFilterFactory::CFilterFactory(const talvec_handle& handle)
    : CBase(handle), entries_(CachedTable<Entries>(handle.lookup)) {}

void CFilterFactory::ResetState() { Call("ResetState", entries_.resetState); }

std::shared_ptr<CFilter> CFilterFactory::GetFilterJSON(const std::string& type, const char* json,
                                                       uint64_t jsonLength,
                                                       const CProgressOutputStream* progress) {
  talvec_handle progressHandle = HandleOrEmpty(progress);
  talvec_handle filter{};
  Call("GetFilterJSON", entries_.getFilterJSON, &filter, type.c_str(), json, jsonLength,
       &progressHandle);
  return Adopt<CFilter>(filter);
}

}  // namespace Talvec::Binding
