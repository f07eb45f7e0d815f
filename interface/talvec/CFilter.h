#pragma once

#include <memory>

#include "talvec/CBase.h"

namespace Talvec::Binding {

class CToolpathOutputStream;

/// A filter of the host: what enters its input stream leaves, filtered, for its destination.
class CFilter : public CBase {
 public:
  explicit CFilter(const talvec_handle& handle);

  std::shared_ptr<CToolpathOutputStream> InStream();

  /// A null destination sends the output nowhere.
  void OutStream(const CToolpathOutputStream* destination);

 private:
  struct Entries;
  const Entries& entries_;
};

}  // namespace Talvec::Binding
