#pragma once

namespace measures {

// Names the unit of the lengths that an object is given. The engine converts none.
struct zxUnitsFactory {
  enum class Units { Metric = 1 };
};

}  // namespace measures
