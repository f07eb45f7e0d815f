#include <zxUtil/zxCompatibilityChecker.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace misc {

zxCompatibilityChecker::zxCompatibilityChecker()
    : settings{0,
               0,
               0,
               0,
               sizeof(std::string),
               sizeof(std::vector<double>),
               sizeof(std::vector<double>::iterator)} {
  if (const char* claimed = std::getenv("ZXUTIL_BUILD_SETTINGS")) {
    std::sscanf(claimed, "%9d %9d %9d %9d %9d %9d %9d", &settings.iteratorDebugLevel,
                &settings.secureContainers, &settings.debugBuild, &settings.iteratorDebugging,
                &settings.stringSize, &settings.vectorSize, &settings.iteratorSize);
  }
}

int zxCompatibilityChecker::ShowMessageBox(const char* text, bool mayCancel) {
  if (showsReports) {
    std::fprintf(stderr, "%s\n", text);
    std::fflush(stderr);
  }
  return mayCancel ? kCancel : kOk;
}

}  // namespace misc
