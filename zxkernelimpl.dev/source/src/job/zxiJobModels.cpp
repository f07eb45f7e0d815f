// The geometry that a job offers to its strategy: models, curve files and meshes of surfaces.

#include "import/zxiTessellationHelper.h"
#include "import/zxiXbsrfToZx.h"
#include "job/zxiJob.h"
#include "job/zxiModel.h"

void zxiJobBase::TessellateSurfaces(const zxSurfArray& surfaces, zxMeshArray& meshes) const {
  zxiTessellationHelper::TessellateSurfaceArray(surfaces, GetSurfaceTolerance(), meshes);
}

void zxiJob::ReadCurveFile(const pvPath& path, zxCurvArray& curves) const {
  zxiXbsrfModel file;
  zxiXbsrfToZx(platform_, reporter_).Read(path, file);
  zxiModelAssembler(GetSurfaceTolerance(), reporter_).JoinGroupCurves(file, curves);
}

zxiModel* zxiJob::GetModel(const pvPath& path, zxiModelType type) {
  for (const auto& model : models_) {
    if (model->GetPath().text() == path.text()) return model.get();
  }
  return models_.emplace_back(std::make_unique<zxiModel>(path, type, this)).get();
}

zxiModel* zxiJob::GetMainModel() {
  if (!mainModel_) mainModel_ = std::make_unique<zxiModel>(this);
  return mainModel_.get();
}
