#pragma once

#include <vector>

#include "files/pvPath.h"
#include "geometry/io/ExtensibleBinarySurfaceStream.h"
#include "import/zxiXbsrfModel.h"

class zxaMessageReporter;
class zxaPlatform;

// Reads an xbsrf file into engine meshes, surfaces and curves, sorted by group, face and entity.
class zxiXbsrfToZx : public Vexal::ExtensibleBinarySurfaceStream {
 public:
  zxiXbsrfToZx(const zxaPlatform* platform, const zxaMessageReporter* reporter)
      : platform_(platform), reporter_(reporter) {}

  // Adds to the model. A file that cannot be read, or that the engine refuses, ends the run.
  void Read(const pvPath& path, zxiXbsrfModel& model);

 private:
  bool begin() override { return true; }
  bool end() override { return true; }
  bool group(uint32_t id) override;
  bool faceId(uint32_t id) override;
  bool subformat(uint32_t number) override;
  bool subformatVersion(uint32_t version) override;
  bool entityBegin(uint32_t id) override;
  bool entityEnd() override;
  bool facets(const Vexal::Facet* facets, uint64_t count) override;
  bool facetsWithNormals(const Vexal::FacetWithNormals* facets, uint64_t count) override;
  bool surface(Vexal::TrimmedNURBSSurface* record) override;
  bool curve(const Vexal::NURBSCurve& record) override;

  bool ReadBlocks(const pvPath& path);
  void AddSurface(const Vexal::TrimmedNURBSSurface& record);
  void AddCurve(const Vexal::NURBSCurve& record);
  void ScaleWeights(std::vector<double>& weights) const;
  // The reader turns any exception into a plain failure, so its text is noted on the way there.
  void NotingFailure(const auto& convert) const;

  zxiXbsrfGroup& CurrentGroup() { return model_->groups.FindOrAdd(groupId_); }
  zxiXbsrfFace& CurrentFace() { return CurrentGroup().faces.FindOrAdd(faceId_); }
  zxiXbsrfEntity& CurrentEntity();

  const zxaPlatform* platform_;
  const zxaMessageReporter* reporter_;
  zxiXbsrfModel* model_ = nullptr;
  uint32_t groupId_ = 0;
  uint32_t faceId_ = 0;
  std::vector<uint32_t> openEntities_;
};
