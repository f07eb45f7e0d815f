#pragma once

#include <zxgeolib/zx5axParams.h>

#include <iosfwd>

class zx5axParamsXmlSerializer {
 public:
  // Writes every parameter in its group, as UTF-8; one that is unset has an empty value.
  static void Serialize(const zx5axParams& params, std::ostream& stream);
};
