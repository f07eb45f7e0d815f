#pragma once

#include <cstdint>

namespace misc {

// Tells how the engine was built, so that its user can compare that with its own build.
//
// This engine is always built together with the kernel. To see what a mismatch does, set
// ZXUTIL_BUILD_SETTINGS to the numbers that it should claim, in the order of `Settings`.
class zxCompatibilityChecker {
 public:
  struct Settings {
    int32_t iteratorDebugLevel;
    int32_t secureContainers;
    int32_t debugBuild;
    int32_t iteratorDebugging;
    int32_t stringSize;
    int32_t vectorSize;
    int32_t iteratorSize;

    bool operator==(const Settings&) const = default;
  };

  // The answers of the message box.
  static constexpr int kOk = 1;
  static constexpr int kCancel = 2;

  zxCompatibilityChecker();
  virtual ~zxCompatibilityChecker() = default;

  // Writes the text to standard error. With nobody to ask, it cancels whenever it may.
  virtual int ShowMessageBox(const char* text, bool mayCancel);

  Settings settings;
  bool showsReports = false;
};

}  // namespace misc
