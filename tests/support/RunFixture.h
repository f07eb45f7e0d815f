#pragma once

#include <gmock/gmock.h>
#include <zxgeolib/zxScriptedCalculation.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/Examples.h"
#include "support/RecordingHost.h"

namespace support {

// Runs jobs through the exported functions, with a script in the place of the calculation.
class RunFixture : public testing::Test {
 protected:
  using Texts = std::vector<std::string>;

  struct Setup {
    bool filters = false;
    // Made by the extended function, which asks for gouge checking and takes the next two.
    bool extended = false;
    std::string baseline{};
    bool skipCalculation = false;
    bool connected = true;
  };

  // What the host receives of the scripted toolpath.
  static inline const Texts kScripted{"OnOpenPath op1", "OnPoint5D 1 2 3 0 0 1 0",
                                      "OnPointAddContactNormal 1 0 0", "OnClosePath op1"};

  RunFixture() { MakeProcessor(Setup{}); }
  ~RunFixture() override { ReleaseProcessor(); }

  void MakeProcessor(const Setup& setup) {
    ReleaseProcessor();
    talvec_handle kernel{};
    ASSERT_EQ(zentrix_createzxkernel(&kernel), 0);
    if (setup.filters) zentrix_zxkernel_setxfkfilterfactory(&kernel, &host.factoryHandle);
    const int32_t made =
        setup.extended ? zentrix_zxkernel_createjobfileprocessorex(&kernel, setup.baseline.c_str(),
                                                                   setup.skipCalculation,
                                                                   &processor, &host.gougeHandle)
                       : zentrix_zxkernel_createjobfileprocessor(&kernel, &processor);
    zentrix_releaseinstance(&kernel);
    ASSERT_EQ(made, 0);
    if (!setup.connected) return;
    ASSERT_EQ(host.Connect(processor), 0);
  }

  void ReleaseProcessor() {
    if (processor.object != nullptr)
      CallEntry(std::exchange(processor, {}), "talvec_base_releaseinstance");
  }

  JobBuilder Job(const std::string& example = "swarf") const {
    return Example(example, folder).RemoveRoot("operation");
  }

  // The host then holds what this run alone has sent.
  int32_t Process(const std::string& jobFile) {
    host.Clear();
    return CallEntry(processor, "talvec_jobfileprocessing_processjob", jobFile.c_str());
  }
  int32_t Process(const JobBuilder& job) { return Process(job.Write(folder)); }

  RecordingHost host;
  // Every run has to cope with a name that no narrow code page can hold.
  TempFolder folder{"Fräse 刀"};
  talvec_handle processor{};
  // Called in each calculation, before it gives its toolpath.
  std::function<void(zxGeoLib&, zxGeoLib::zxCollisionsReport&)> whileCalculating;
  std::optional<zxScriptedCalculation> script{
      std::in_place, [this](zxGeoLib& geoLib, zxGeoLib::zxCollisionsReport& report) {
        geoLib.GetUpdateHandler()->UpdateProgress({1, 50}, 50);
        if (whileCalculating) whileCalculating(geoLib, report);
        using cadcam::zxPoint3d;
        cadcam::zxToolPath toolpath;
        toolpath.Add().Add().Add<cadcam::zxTPContour>().Add().Add<cadcam::zx5axMove>(
            zxPoint3d{1, 2, 3}, zxPoint3d{0, 0, 1}, geoLib.GetMachParam().GetFeedRate(), false,
            zxPoint3d{1, 0, 0});
        return toolpath;
      }};
};

}  // namespace support
