#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "support/Examples.h"
#include "support/RecordingHost.h"

// One processor, made and driven through the exported functions, that has to outlive any job.
class HostileFixture : public testing::Test {
 protected:
  explicit HostileFixture(const std::string& baseline = "") {
    const std::string path = baseline.empty() ? "" : folder.Path(baseline);
    EXPECT_EQ(zentrix_createjobfileprocessorex(path.c_str(), 0, &processor_, &host.gougeHandle), 0);
    EXPECT_EQ(host.Connect(processor_), 0);
    goodJob_ = support::Example("swarf", goodFolder_).Write(goodFolder_);
    EXPECT_TRUE(Succeeds(goodJob_));
    goodToolpath_ = host.toolpath;
  }
  ~HostileFixture() override { support::CallEntry(processor_, "talvec_base_releaseinstance"); }

  // Whatever the outcome, no number may be infinite, and a success must bring a whole toolpath.
  bool Succeeds(const std::string& jobFile) {
    host.Clear();
    const int32_t status =
        support::CallEntry(processor_, "talvec_jobfileprocessing_processjob", jobFile.c_str());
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

  support::TempFolder folder;
  support::RecordingHost host;

 private:
  talvec_handle processor_{};
  support::TempFolder goodFolder_;
  std::string goodJob_;
  std::vector<support::ToolpathEvent> goodToolpath_;
};
