#pragma once

#include <cstdint>
#include <string>

#include "utility/Validified.h"

namespace Vexal::System {

enum class OperatingSystem : uint32_t {
  Unknown = 0,
  Windows9x = 1,
  Nt4 = 2,
  Nt50 = 3,
  Nt51 = 4,
  Nt52 = 5,
  Nt60 = 6,
  Nt61 = 7,  // and the later versions 6
  Later = 8,
};

// What the system says about itself, which under a compatibility mode is less than the truth.
struct Version {
  uint32_t platform = 0;
  uint32_t major = 0;
  uint32_t minor = 0;
  uint32_t productType = 0;
};

// The system's own words for a status code, with their closing line break.
Validified<std::wstring> getMessageText(uint32_t code);

OperatingSystem getOperatingSystem();
// `hasExport` tells whether kernel32 has a function; the old versions are told apart by that.
OperatingSystem classify(const Version& version, bool (*hasExport)(const char* name));

}  // namespace Vexal::System
