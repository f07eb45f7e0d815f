#pragma once

#include <cstdint>
#include <vector>

#include "import/zxiXbsrfModel.h"

class zxaMessageReporter;

struct zxiModelGroupRequest {
  static constexpr uint32_t kNoTriangles = 0xFFFFFFFF;

  uint32_t modelGroup;
  // The group of the file that holds ready meshes of the model group's surfaces.
  uint32_t triangleGroup = kNoTriangles;
  // Whether a missing model group is no error, and a missing triangle group no warning.
  bool optional = false;
  bool quiet = false;
};

// The surfaces and the meshes of one model group, each with the id of its face.
struct zxiSurfaceGroup {
  bool IsEmpty() const { return surfaces.IsEmpty() && meshes.IsEmpty(); }

  zxSurfArray surfaces;
  std::vector<uint32_t> surfaceFaceIds;
  zxMeshArray meshes;
  std::vector<uint32_t> meshFaceIds;
  // The id of the model group.
  uint32_t kind = 0;
};

// Puts an imported file together: it gives each surface a mesh, from the file's own triangles
// where they fit and from the tessellator where they do not, and joins curves.
class zxiModelAssembler {
 public:
  zxiModelAssembler(double tolerance, const zxaMessageReporter* reporter)
      : tolerance_(tolerance), reporter_(reporter) {}

  // Whether the file's triangles are passed over.
  void SetForceTriangulation(bool force) { forceTriangulation_ = force; }

  // These two append to their output.
  void FillSurfaceGroup(const zxiXbsrfModel& model, const zxiModelGroupRequest& request,
                        zxiSurfaceGroup& out) const;
  // One curve for each group that has any.
  void JoinGroupCurves(const zxiXbsrfModel& model, zxCurvArray& out) const;

 private:
  static bool TriangleGroupMatches(const zxiXbsrfGroup& group, const zxiXbsrfGroup& triangles);
  // The triangles may be null. Classic files pair them with surfaces by face, later ones by entity.
  void AssignMeshesByFace(const zxiXbsrfGroup& group, const zxiXbsrfGroup* triangles,
                          zxiSurfaceGroup& out) const;
  void AssignMeshesByEntity(const zxiXbsrfGroup& group, const zxiXbsrfGroup* triangles,
                            zxiSurfaceGroup& out) const;
  cadcam::zxMesh Tessellate(const zxSurface& surface) const;

  double tolerance_;
  const zxaMessageReporter* reporter_;
  bool forceTriangulation_ = false;
};
