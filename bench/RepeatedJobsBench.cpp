// A CAM application keeps one processor for a whole working day.

#include <malloc.h>

#include <stdexcept>

#include "Ratios.h"
#include "support/Examples.h"
#include "support/RecordingHost.h"

namespace {

// Must not exceed kJobs, or warm stays 0 and the final ratio divides by it.
constexpr size_t kWarmUpJobs = 100;
constexpr size_t kJobs = 1000;

// This counts the allocator's own cache of freed blocks, which fills by some 20 kB.
double HeapInUse() {
  // Blocks in use within the arenas plus those mapped on their own, so large blocks count too.
  const auto heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd);
}

}  // namespace

int main() {
  const support::TempFolder folder;
  std::vector<std::string> jobs;
  for (const std::string name : support::kExamples)
    jobs.push_back(support::Example(name, folder).Write(folder, name + ".json"));
  // Without its cutter diameter this job has to fail. It stays last, because the loop knows it by
  // that place, and it brings the error path into the heap figure.
  jobs.push_back(support::Example("swarf", folder).Remove("cutterDiameter").Write(folder));

  support::RecordingHost host;
  talvec_handle processor{};
  if (zentrix_createjobfileprocessor(&processor) || host.Connect(processor)) return 1;

  double warm = 0;
  for (size_t done = 0; done < kJobs; ++done) {
    const std::string& job = jobs[done % jobs.size()];
    support::CallEntry(processor, "talvec_jobfileprocessing_processjob", job.c_str());
    // Throws both when a good job yields no toolpath and when the broken one yields some.
    if (host.toolpath.empty() != (job == jobs.back())) throw std::runtime_error(job);
    host.Clear();
    if (done + 1 == kWarmUpJobs) warm = HeapInUse();
  }
  bench::PrintFigure("Heap in use after 1000 jobs / after 100", HeapInUse() / warm, 1.05);
  return support::CallEntry(processor, "talvec_base_releaseinstance");
}
