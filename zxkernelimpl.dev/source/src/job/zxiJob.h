#pragma once

#include <zxgeolib/zxGeoLib.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "job/zxiJobBase.h"
#include "job/zxiToolpathParameter.h"
#include "json/qdnDocument.h"

class zxiErrorTranslation;
class zxiStrategyBase;

// One job file, read for one run. It owns the document, the strategy that the file names and the
// models; the platform and the reporter must outlive it.
class zxiJob final : public zxiJobBase {
 public:
  // The path is UTF-8. A file that names no known strategy still makes a job: the failure comes
  // with the first operation that needs the strategy.
  zxiJob(const std::string& jobFilePath, zxaPlatform* platform, zxaMessageReporter* reporter);
  ~zxiJob() override;

  pvPath GetJobFilePath() const override { return path_; }
  pvPath GetJobDirectory() const override { return path_.parent(); }
  pvPath GetSiblingFilePath(const pvPathText& name) const override;

  qdnDocument* GetDocument() const { return document_.get(); }
  zxiJobNode GetRootNode() const override;
  zxiJobNode GetParameters() const override;
  bool HasThicknessGroups() const;

  double GetSurfaceTolerance() const override;
  void ReadCurveFile(const pvPath& path, zxCurvArray& curves) const override;
  zxiModel* GetModel(const pvPath& path, zxiModelType type) override;
  zxiModel* GetMainModel() override;

  // Gives the engine the work plane, the tool and the feeds, then lets the strategy do the rest.
  void ConfigureGeoLib(zxGeoLib& geoLib);

  // What the run needs to know to build its output.
  bool IsThreeAxisOutput() const;
  bool RequiresXfkFiltering() const;
  bool IsGougeCheckApplicable() const override;

  // Only noted here: it is the processor that skips the calculation.
  void SetSkipCalculation(bool skip) { skipCalculation_ = skip; }

  // Never null: a job without a strategy fails here, and so in the forwarders below.
  zxiStrategyBase* GetStrategy() const;
  void CheckCalculationReport(const zxGeoLib::zxCollisionsReport& report);
  bool UsesToolAxisLocking() const;
  bool OutputsContactNormals() const;
  bool StrategyGougeChecksDriveSets() const;
  void PostCalculate(zxGeoLib& geoLib, std::vector<zxiToolpathParameter>& parameters);
  // Without a strategy the failure is reported, and the engine's own message stands.
  zxiErrorTranslation MapErrorCode(int32_t code) const;

 private:
  // Null for a word that names no strategy. Defined with the strategies.
  std::unique_ptr<zxiStrategyBase> CreateStrategy(const pvString& word);

  mutable std::optional<qdnNode> root_;
  pvPath path_;
  std::shared_ptr<qdnDocument> document_;
  std::unique_ptr<zxiStrategyBase> strategy_;
  bool skipCalculation_ = false;
  std::vector<std::unique_ptr<zxiModel>> models_;
  std::unique_ptr<zxiModel> mainModel_;
};
