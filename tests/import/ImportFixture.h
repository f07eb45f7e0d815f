#pragma once

#include <gmock/gmock.h>

#include "import/zxiXbsrfToZx.h"
#include "support/Failures.h"
#include "support/ModelBlocks.h"
#include "support/RecordingHost.h"
#include "support/TempFolder.h"
#include "zxaPlatform.h"

// Imports files; `host` holds what was reported since the latest import began.
class ImportFixture : public testing::Test {
 protected:
  zxiXbsrfModel ReadFile(const std::string& path) {
    host.Clear();
    zxiXbsrfModel model;
    zxiXbsrfToZx(&platform, &host.Reporter()).Read(platform.MakePathFromUTF8(path), model);
    return model;
  }

  zxiXbsrfModel Read(const std::string& content) {
    return ReadFile(folder.Write("model.xbsrf", blocks::File(content)));
  }

  zxaPlatform& platform = zxaPlatform::Instance();
  support::RecordingHost host;
  support::TempFolder folder;
};
