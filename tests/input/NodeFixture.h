#pragma once

#include <gmock/gmock.h>

#include <string>

#include "input/zxiJobNode.h"
#include "json/qdnDocumentFactory.h"
#include "support/Failures.h"
#include "support/RecordingHost.h"
#include "zxaPlatform.h"

// Views of JSON texts, reporting to `host`.
class NodeFixture : public testing::Test {
 protected:
  zxiJobNode View(const std::string& json) {
    zxaPlatform& platform = zxaPlatform::Instance();
    const auto roots = platform.GetDocumentFactory()->parse(pvByteArray(json), {})->roots();
    roots->next();
    return {roots->current(), &platform, &host.Reporter()};
  }

  // An object whose one member "k" has that value.
  zxiJobNode Holding(const std::string& value) { return View("{\"k\": " + value + "}"); }

  support::RecordingHost host;
};
