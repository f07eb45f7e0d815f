#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "job/zxiJob.h"
#include "support/Failures.h"
#include "support/JobBuilder.h"
#include "support/RecordingHost.h"
#include "support/TempFolder.h"
#include "zxaPlatform.h"

namespace support {

// For tests that need a real job: the files go into `folder`, the reports to `host`.
class JobFixture : public testing::Test {
 protected:
  // Replaces the job loaded before. The host then holds only what is reported from here on.
  zxiJob& Load(const JobBuilder& builder, std::string_view fileName = "job.json") {
    job_ = std::make_unique<zxiJob>(builder.Write(folder, fileName), &zxaPlatform::Instance(),
                                    &host.Reporter());
    host.Clear();
    return *job_;
  }

  // Loads the job and lets it configure a new engine object, which replaces the one before.
  zxGeoLib& Configure(const JobBuilder& builder) {
    zxGeoLib& geoLib = NewEngine();
    Load(builder).ConfigureGeoLib(geoLib);
    return geoLib;
  }

  zxGeoLib& NewEngine() {
    engine_ = std::make_unique<zxGeoLib>(measures::zxUnitsFactory::Units::Metric);
    return *engine_;
  }

  // The latest job and engine object; of use after a call that threw.
  zxiJob& Job() { return *job_; }
  zxGeoLib& Engine() { return *engine_; }

  RecordingHost host;
  TempFolder folder;

 private:
  std::unique_ptr<zxiJob> job_;
  std::unique_ptr<zxGeoLib> engine_;
};

}  // namespace support
