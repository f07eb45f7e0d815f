#pragma once

#include <gmock/gmock.h>

#include "talvec/ETalvecException.h"

namespace support {

// Matches a callable that throws the binding exception with this code and detail.
inline auto FailsWith(int32_t code, const std::string& detail = "") {
  using Talvec::Binding::ETalvecException;
  return testing::Throws<ETalvecException>(
      testing::AllOf(testing::Property(&ETalvecException::GetCode, code),
                     testing::Property(&ETalvecException::GetDetail, detail)));
}

}  // namespace support
