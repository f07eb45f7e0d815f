#pragma once

#include <zxgeolib/zxGeoLib.h>

#include <cstdint>
#include <vector>

#include "job/zxiJob.h"
#include "job/zxiToolpathParameter.h"
#include "report/zxaMessageReporter.h"
#include "strategies/zxiErrorTranslation.h"

// A way of machining: it turns the job's parameters and geometry into settings of the engine, and
// answers the run's questions about the toolpath. It belongs to its job.
class zxiStrategyBase {
 public:
  zxiStrategyBase(zxiJob* job, zxaPlatform* platform, zxaMessageReporter* reporter,
                  const pvString& displayName);
  zxiStrategyBase(const zxiStrategyBase&) = delete;
  zxiStrategyBase& operator=(const zxiStrategyBase&) = delete;
  virtual ~zxiStrategyBase() = default;

  // The engine already has the work plane, the tool and the feeds.
  virtual void Configure(zxGeoLib& geoLib) = 0;
  virtual void CheckCalculationReport(const zxGeoLib::zxCollisionsReport&) const {}
  virtual bool UsesToolAxisLocking() const { return false; }
  virtual bool OutputsContactNormals() const { return true; }
  virtual bool GougeChecksDriveSets() const { return false; }
  // Runs between the calculation and the streaming; may add parameters to the toolpath.
  virtual void PostCalculate(zxGeoLib&, std::vector<zxiToolpathParameter>&) const {}
  // An override hands the codes that it does not know on to this one.
  virtual zxiErrorTranslation MapGeoLibErrorToMessage(int32_t code) const;
  virtual bool SupportsGougeCheck() const { return true; }

  // Reports the text as an error and ends the run.
  [[noreturn]] void Fail(const pvString& text) const;

  // The file that a member of the job's root names; an empty path when it holds no string.
  pvPath GetRootPath(const char* key) const;

  zxiJob* GetJob() const { return job_; }
  zxaPlatform* GetPlatform() const { return platform_; }
  zxaMessageReporter* GetReporter() const { return reporter_; }
  const pvString& GetDisplayName() const { return displayName_; }

 protected:
  zxiJobNode Parameters() const { return job_->GetParameters(); }

  zxiJob* job_;
  zxaPlatform* platform_;
  zxaMessageReporter* reporter_;

 private:
  pvString displayName_;
};
