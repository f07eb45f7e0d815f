#pragma once

#include <zxUtil/zxArrays.h>
#include <zxUtil/zxCoordinateSystem.h>

#include <cstdint>

#include "files/pvPath.h"
#include "input/zxiJobNode.h"

class zxiModel;

// What a model file is read as. Only a machining model is expected to bring its own triangles.
enum class zxiModelType : uint32_t { Stock = 0, Machining = 1 };

// What a job offers to the strategies: its values, work planes, files and models.
class zxiJobBase {
 public:
  zxiJobBase(const zxiJobBase&) = delete;
  zxiJobBase& operator=(const zxiJobBase&) = delete;
  virtual ~zxiJobBase() = default;

  zxaPlatform* GetPlatform() const { return platform_; }
  zxaMessageReporter* GetReporter() const { return reporter_; }

  virtual pvPath GetJobFilePath() const = 0;
  virtual pvPath GetJobDirectory() const = 0;
  // "state.xml" beside "part.json" is "part.state.xml".
  virtual pvPath GetSiblingFilePath(const pvPathText& name) const = 0;

  virtual zxiJobNode GetRootNode() const = 0;
  // The member "parameters", or the root when there is no such member.
  virtual zxiJobNode GetParameters() const = 0;
  zxiJobNode Parameters() const { return GetParameters(); }

  // Warns on every call when the job does not give one.
  virtual double GetSurfaceTolerance() const = 0;
  // These two append to their output.
  virtual void TessellateSurfaces(const zxSurfArray& surfaces, zxMeshArray& meshes) const;
  virtual void ReadCurveFile(const pvPath& path, zxCurvArray& curves) const = 0;

  // A model is read on its first request and belongs to the job.
  virtual zxiModel* GetModel(const pvPath& path, zxiModelType type) = 0;
  virtual zxiModel* GetMainModel() = 0;

  // The Get forms throw a zxiParameterError; the Try forms send it as a warning.
  virtual cadcam::zxCoordinateSystem GetWorkPlane() const;
  virtual bool TryGetWorkPlane(cadcam::zxCoordinateSystem& workPlane) const;
  virtual cadcam::zxCoordinateSystem GetViewWorkPlane(const pvString& viewName) const;
  virtual bool TryGetViewWorkPlane(const pvString& viewName,
                                   cadcam::zxCoordinateSystem& workPlane) const;
  // Silent about a view that is absent, but warns of one that is malformed.
  virtual bool HasViewWorkPlane(const pvString& viewName) const;

  virtual bool IsGougeCheckApplicable() const = 0;

 protected:
  zxiJobBase(zxaPlatform* platform, zxaMessageReporter* reporter)
      : platform_(platform), reporter_(reporter) {}

  zxaPlatform* platform_;
  zxaMessageReporter* reporter_;
};
