#pragma once

#include <string>

#include "talvec/CBase.h"

namespace Talvec::Binding {

/// The host's progress stream. The host sets `*abort` to ask for the calculation to stop.
class CProgressOutputStream : public CBase {
 public:
  explicit CProgressOutputStream(const talvec_handle& handle);

  void OnTask(const std::string& task);
  void OnProgress(float fraction, bool* abort);

 private:
  struct Entries;
  const Entries& entries_;
};

}  // namespace Talvec::Binding
