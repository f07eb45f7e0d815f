#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace bench {

// The processor time of one benchmark over that of another in the same run. Unlike the times
// themselves, a ratio says much the same on any machine.
struct Ratio {
  std::string label;
  std::string numerator;
  std::string denominator;
  double goal;  // at most
};

inline void PrintFigure(const std::string& label, double value, double goal) {
  std::printf("  %-62s %8.2f  (goal: at most %g)%s\n", label.c_str(), value, goal,
              value > goal ? "  MISSED" : "");
}

// Prints as usual and remembers the best time of each benchmark.
class BestTimes : public benchmark::ConsoleReporter {
 public:
  BestTimes() : ConsoleReporter(OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
      const std::string& arguments = run.run_name.args;
      const double time = run.cpu_accumulated_time / static_cast<double>(run.iterations);
      const std::string name =
          run.run_name.function_name + (arguments.empty() ? "" : "/") + arguments;
      double& best = seconds.try_emplace(name, time).first->second;
      best = std::min(best, time);
    }
  }

  std::map<std::string, double> seconds;
};

// Runs the registered benchmarks, named "Function/argument" in the ratios, and prints the ratios.
inline void RunAndCompare(int argc, char** argv, const std::vector<Ratio>& ratios) {
  benchmark::Initialize(&argc, argv);
  BestTimes times;
  benchmark::RunSpecifiedBenchmarks(&times);
  std::printf("\n");
  for (const auto& [label, numerator, denominator, goal] : ratios) {
    if (times.seconds.contains(numerator) && times.seconds.contains(denominator))
      PrintFigure(label, times.seconds[numerator] / times.seconds[denominator], goal);
  }
}

}  // namespace bench
