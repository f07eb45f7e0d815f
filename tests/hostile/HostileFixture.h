#pragma once

#include <algorithm>
#include <cmath>

#include "support/RunFixture.h"

// One processor, with the engine's own calculation, that has to outlive any job.
class HostileFixture : public support::RunFixture {
 protected:
  explicit HostileFixture(const std::string& baseline = "") {
    script.reset();
    MakeProcessor({.extended = true, .baseline = baseline.empty() ? "" : folder.Path(baseline)});
    EXPECT_TRUE(Succeeds(goodJob_));
    goodToolpath_ = host.toolpath;
  }

  // Whatever the outcome, no number may be infinite, and a success must bring a whole toolpath.
  bool Succeeds(const std::string& jobFile) {
    const int32_t status = Process(jobFile);
    const auto isFinite = [](const support::ToolpathEvent& event) {
      return std::ranges::all_of(event.numbers, [](double x) { return std::isfinite(x); });
    };
    EXPECT_TRUE(std::ranges::all_of(host.toolpath, isFinite));
    if (status != TALVEC_SUCCESS || !host.errors.empty()) return false;
    // The strategies give a few of the engine's failures as warnings.
    if (host.toolpath.empty() && !host.warnings.empty()) return false;
    EXPECT_TRUE(!host.toolpath.empty() && host.toolpath.back().name == "OnClosePath");
    return true;
  }

  void ExpectProcessorIsUnharmed() {
    EXPECT_TRUE(Succeeds(goodJob_));
    EXPECT_TRUE(host.toolpath == goodToolpath_);
  }

 private:
  support::TempFolder goodFolder_;
  std::string goodJob_ = support::Example("swarf", goodFolder_).Write(goodFolder_);
  std::vector<support::ToolpathEvent> goodToolpath_;
};
