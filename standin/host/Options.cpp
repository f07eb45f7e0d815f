/*
 * Turns the command line into Options in one pass from left to right and throws a UsageError at
 * the first word that does not fit. The one word that belongs to no option is the job file, which
 * may stand before, between or after the options.
 */
#include "Options.h"

namespace zxhost {

const char kUsage[] =
    R"(Usage: zxhost [--output FILE] [--baseline FILE] [--skip-calculation] [--verbose] JOB.json

Runs a job through zxkernel. The toolpath goes to standard output, one line for each event, and
messages go to standard error.

  --output FILE       write the toolpath to FILE, which only a complete toolpath replaces
  --baseline FILE     write the job's parameter baseline to FILE
  --skip-calculation  read the job and configure the engine, but calculate nothing
  --verbose           also show the kernel's tasks and debug messages
  --help              show this text
  --version           show the kernel's version

Exit status: 0 done, 1 failed, 2 bad command line, 130 interrupted.
)";

Options ParseOptions(const std::vector<std::string>& arguments) {
  Options options;
  for (auto word = arguments.begin(); word != arguments.end(); ++word) {
    // Moves the shared iterator on to the option's value, so the loop does not see that word
    // again. With "--output --verbose" it throws instead of taking the second option for a file
    // name.
    const auto fileName = [&] {
      const std::string& option = *word;
      if (++word == arguments.end() || word->empty() || word->starts_with("--"))
        throw UsageError(option + " needs a file name");
      return *word;
    };
    if (*word == "--output") {
      options.output = fileName();
    } else if (*word == "--baseline") {
      options.baseline = fileName();
    } else if (*word == "--skip-calculation") {
      options.skipCalculation = true;
    } else if (*word == "--verbose") {
      options.verbose = true;
    } else if (*word == "--help") {
      options.help = true;
    } else if (*word == "--version") {
      options.version = true;
    } else if (word->starts_with('-')) {
      throw UsageError("unknown option " + *word);
    } else if (options.job.empty()) {
      options.job = *word;
    } else {
      throw UsageError("more than one job file");
    }
  }
  // Help and version need no job. An empty argument leaves the job empty and so ends here too,
  // unless a real name follows it.
  if (options.job.empty() && !options.help && !options.version) throw UsageError("no job file");
  return options;
}

}  // namespace zxhost
