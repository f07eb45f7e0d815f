/*
 * Runs one job and turns what came of it into an exit status and a closing line. Supervise
 * prepares the output, the console and the streams, calls runJob, and has Judge weigh the returned
 * status against the errors counted on the console. The output file is committed only after that
 * verdict.
 */
#include "Supervisor.h"

#include <chrono>
#include <iomanip>
#include <iostream>
#include <optional>
#include <sstream>

#include "Diagnosis.h"
#include "OutputFile.h"

namespace zxhost {
namespace {

using Clock = std::chrono::steady_clock;

std::string Counted(size_t count, const std::string& noun) {
  return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

// A failed calculation leaves the job entry's status 0, so the errors count as well.
ExitStatus Judge(int32_t status, const Options& options, Streams& streams) {
  // Comes first because stopping the kernel may itself leave errors, which would make an
  // interrupted run look like a failed one.
  if (WasInterrupted()) return kInterrupted;
  // A refusal without any message gets one here, from a failed stream entry if there was one, else
  // from the job file. Reporting it raises the error count, so the verdict below becomes kFailed.
  if (status != TALVEC_SUCCESS && streams.console.Errors() == 0) {
    streams.console.Error(
        static_cast<uint32_t>(status),
        streams.lastError.empty() ? ExplainSilentFailure(options.job, status) : streams.lastError);
  }
  return streams.console.Errors() == 0 ? kDone : kFailed;
}

std::string Describe(const ToolpathWriter& toolpath) {
  if (toolpath.IsComplete()) return Counted(toolpath.Points(), "point");
  return toolpath.Points() == 0 ? "no toolpath" : "an incomplete toolpath";
}

std::string Summary(ExitStatus outcome, const Streams& streams, Clock::duration elapsed) {
  std::ostringstream line;
  line << (outcome == kDone     ? "Done"
           : outcome == kFailed ? "Failed"
                                : "Interrupted")
       << " after " << std::fixed << std::setprecision(2)
       << std::chrono::duration<double>(elapsed).count() << " s: " << Describe(streams.toolpath)
       << ", " << Counted(streams.console.Warnings(), "warning") << ", "
       << Counted(streams.console.Errors(), "error") << ".";
  return line.str();
}

}  // namespace

ExitStatus Supervise(const Options& options, const std::function<int32_t(Streams&)>& runJob) {
  CatchInterrupt();
  std::optional<OutputFile> file;
  // Opened before the job runs, so a name that cannot be written costs no calculation.
  if (!options.output.empty()) file.emplace(options.output);
  Console console(options.verbose);
  ToolpathWriter toolpath(file ? file->Stream() : std::cout);
  Streams streams{console, toolpath};

  const auto start = Clock::now();
  const ExitStatus outcome = Judge(runJob(streams), options, streams);
  // In all other cases the draft is dropped when file goes out of scope, and an existing regular
  // file keeps its content.
  if (file && outcome == kDone && toolpath.IsComplete()) file->Commit();

  console.Say(Summary(outcome, streams, Clock::now() - start));
  if (toolpath.Points() > 0)
    console.Say("This toolpath comes from the stand-in engine and is not for a machine.");
  return outcome;
}

}  // namespace zxhost
