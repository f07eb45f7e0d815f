#pragma once

#include "talvec/CBase.h"

namespace Talvec::Binding {

/// A hold on a job-file processor, which the kernel needs only while it hands one to the host.
class CJobfileProcessing : public CBase {
 public:
  explicit CJobfileProcessing(const talvec_handle& handle);

 private:
  struct Entries;
  const Entries& entries_;
};

}  // namespace Talvec::Binding
