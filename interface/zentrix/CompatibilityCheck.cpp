#include "zentrix/CompatibilityCheck.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace Zentrix::Impl {
namespace {

using Settings = misc::zxCompatibilityChecker::Settings;

constexpr Settings kOurs{.iteratorDebugLevel = 0,
                         .secureContainers = 0,
                         .debugBuild = 0,
                         .iteratorDebugging = 0,
                         .stringSize = sizeof(std::string),
                         .vectorSize = sizeof(std::vector<double>),
                         .iteratorSize = sizeof(std::vector<double>::iterator)};

constexpr struct {
  const char* name;
  int32_t Settings::*value;
} kNumericSettings[] = {
    {"_ITERATOR_DEBUG_LEVEL", &Settings::iteratorDebugLevel},
    {"_SECURE_SCL", &Settings::secureContainers},
    {"_HAS_ITERATOR_DEBUGGING", &Settings::iteratorDebugging},
    {"Size of string", &Settings::stringSize},
    {"Size of vector<double>", &Settings::vectorSize},
    {"Size of vector<double>::iterator", &Settings::iteratorSize},
};

std::string ConfigurationName(const Settings& settings) {
  return settings.debugBuild == 1 ? "DEBUG" : "RELEASE";
}

std::string BuildReport(const Settings& theirs) {
  std::string report;
  if (theirs.debugBuild != kOurs.debugBuild) {
    report += "DEBUG / RELEASE Mismatch!\nYour configuration is: " + ConfigurationName(kOurs) +
              ", Zentrix compiled as: " + ConfigurationName(theirs) + "\n\n";
  }
  for (const auto& [name, value] : kNumericSettings) {
    if (theirs.*value == kOurs.*value) continue;
    report += std::string(name) + " Mismatch!\nYour setting: " + std::to_string(kOurs.*value) +
              ", Zentrix compiled value: " + std::to_string(theirs.*value) + "\n\n";
  }
  return report +
         "Make sure you are not mixing debug and release DLLs or Assemblies.\n"
         "Please contact Zentrix Support if you need advice on how to resolve the "
         "incompatibilities, thank you!";
}

const struct CheckAtLoad {
  CheckAtLoad() {
    misc::zxCompatibilityChecker checker;
    checker.showsReports = true;
    CheckBuildCompatibility(checker);
  }
} kCheckAtLoad;

}  // namespace

void CheckBuildCompatibility(misc::zxCompatibilityChecker& checker) {
  if (checker.settings == kOurs) return;
  const std::string report = BuildReport(checker.settings);
  if (checker.ShowMessageBox(report.c_str(), true) == misc::zxCompatibilityChecker::kCancel)
    throw std::runtime_error(report);
}

}  // namespace Zentrix::Impl
