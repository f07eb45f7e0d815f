#pragma once

#include <cstdint>
#include <string>

#include "talvec/CBase.h"

namespace Talvec::Binding {

/// The host's message stream, with its four channels. Texts are UTF-8.
class CMessageOutputStream : public CBase {
 public:
  explicit CMessageOutputStream(const talvec_handle& handle);

  void OnInfo(const std::string& text);
  void OnWarning(const std::string& text);
  void OnError(uint32_t code, const std::string& text);
  void OnDebug(const std::string& text);

 private:
  struct Entries;
  const Entries& entries_;
};

}  // namespace Talvec::Binding
