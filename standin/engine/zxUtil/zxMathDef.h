#pragma once

#include <cmath>

namespace mathdef {

inline double Tan(double radians) { return std::tan(radians); }

}  // namespace mathdef
