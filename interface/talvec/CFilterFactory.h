#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "talvec/CBase.h"

namespace Talvec::Binding {

class CFilter;
class CProgressOutputStream;

/// The host's factory of XFK filters.
class CFilterFactory : public CBase {
 public:
  explicit CFilterFactory(const talvec_handle& handle);

  void ResetState();

  /// A filter of that type, set up by the JSON text. `progress` may be null.
  std::shared_ptr<CFilter> GetFilterJSON(const std::string& type, const char* json,
                                         uint64_t jsonLength,
                                         const CProgressOutputStream* progress);

 private:
  struct Entries;
  const Entries& entries_;
};

}  // namespace Talvec::Binding
