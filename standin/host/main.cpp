// zxhost runs one job through the kernel library, in place of a CAM application.

#include <iostream>

#include "Kernel.h"
#include "Supervisor.h"

using namespace zxhost;

namespace {

ExitStatus Run(const Options& options) {
  if (options.help) {
    std::cout << kUsage;
    return kDone;
  }
  const Kernel kernel;
  if (options.version) {
    std::cout << "zxhost with zxkernel " + kernel.Version() + '\n';
    return kDone;
  }
  return Supervise(options, [&](Streams& streams) { return kernel.RunJob(options, streams); });
}

}  // namespace

int main(int argc, char** argv) {
  PrepareStandardStreams();
  try {
    return Run(ParseOptions(Arguments(argc, argv)));
  } catch (const UsageError& error) {
    std::cerr << "zxhost: " << error.what() << "\nTry 'zxhost --help'.\n";
    return kBadUsage;
  } catch (const std::exception& error) {
    std::cerr << "zxhost: " << error.what() << '\n';
    return kFailed;
  }
}
