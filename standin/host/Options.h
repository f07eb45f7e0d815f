#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace zxhost {

extern const char kUsage[];

// Paths are UTF-8, and empty when not given.
struct Options {
  std::string job;
  std::string output;
  std::string baseline;
  bool skipCalculation = false;
  bool verbose = false;
  bool help = false;
  bool version = false;
};

struct UsageError : std::runtime_error {
  using runtime_error::runtime_error;
};

Options ParseOptions(const std::vector<std::string>& arguments);

}  // namespace zxhost
