/*
 * Creates the strategy object that belongs to an operation word. A constant table pairs each word
 * with an instance of the Make template, and CreateStrategy searches it and calls the matching
 * entry with the job, whose platform and reporter are handed to the new strategy.
 */
#include <memory>

#include "job/zxiJob.h"
#include "strategies/zxiStrategy4AxisFinishing.h"
#include "strategies/zxiStrategy4AxisRoughing.h"
#include "strategies/zxiStrategyDeburring.h"
#include "strategies/zxiStrategyGeodesic.h"
#include "strategies/zxiStrategyMultiAxisFinishing.h"
#include "strategies/zxiStrategyMultiAxisRoughing.h"
#include "strategies/zxiStrategySwarf.h"
#include "strategies/zxiStrategyThreePlusTwo.h"

namespace {

template <class Strategy>
std::unique_ptr<zxiStrategyBase> Make(zxiJob* job) {
  return std::make_unique<Strategy>(job, job->GetPlatform(), job->GetReporter());
}

struct Operation {
  const char* word;
  std::unique_ptr<zxiStrategyBase> (*make)(zxiJob*);
};

// A new strategy needs a row here, and its constructor must accept job, platform and reporter, as
// Make passes exactly these.
constexpr Operation kOperations[] = {
    {"Zentrix4AxisRoughingOp", Make<zxiStrategy4AxisRoughing>},
    {"Zentrix4AxisFinishingOp", Make<zxiStrategy4AxisFinishing>},
    {"ZentrixAutomaticDeburringOp", Make<zxiStrategyDeburring>},
    {"ZentrixSwarfOp", Make<zxiStrategySwarf>},
    {"ZentrixGeodesicOp", Make<zxiStrategyGeodesic>},
    {"ZentrixThreePlusTwoOp", Make<zxiStrategyThreePlusTwo>},
    {"ZentrixMultiAxisRoughingOp", Make<zxiStrategyMultiAxisRoughing>},
    {"ZentrixMultiAxisFinishingOp", Make<zxiStrategyMultiAxisFinishing>},
};

}  // namespace

std::unique_ptr<zxiStrategyBase> zxiJob::CreateStrategy(const pvString& word) {
  for (const Operation& operation : kOperations) {
    if (word == operation.word) return operation.make(this);
  }
  // An unknown word is noted only at debug level, so callers have to check for null.
  reporter_->OnDebug("Unknown strategy: " + word);
  return nullptr;
}
