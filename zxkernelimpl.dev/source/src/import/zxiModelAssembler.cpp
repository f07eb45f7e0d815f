/*
 * Collects the surfaces and meshes of one group of an imported model and finds a mesh for each
 * surface. `FillSurfaceGroup` looks up the group and its triangle group, decides whether the
 * triangles can be used, and hands both to one of two strategies, which pair by face or by entity.
 * What the triangles do not cover is tessellated with `tolerance_`. Surfaces and meshes are
 * appended together with their face ids, so the id vectors stay parallel to the arrays.
 */
#include "import/zxiModelAssembler.h"

#include <algorithm>
#include <optional>

#include "import/zxiTessellationHelper.h"
#include "report/zxaMessageReporter.h"
#include "text/pvFormat.h"

namespace {

constexpr uint32_t kModelSubformat = 1;

// Chooses between the two ways of pairing: subformat 1 with version 0 still pairs by face, with
// any other version by entity.
bool PairsByEntity(const zxiXbsrfModel& model) {
  return model.subformat == kModelSubformat && model.subformatVersion != 0;
}

const zxiXbsrfEntity* SingleEntityOfFace(const zxiXbsrfGroup& group, uint32_t faceId) {
  const zxiXbsrfFace* face = group.faces.Find(faceId);
  return face != nullptr ? face->entities.Single() : nullptr;
}

// Goes from the entity to its face through `entityFaces`, then looks the entity up in that face. A
// missing entry at any step, or an entity without meshes, gives nothing.
std::optional<cadcam::zxMesh> MergedMeshOfEntity(const zxiXbsrfGroup& group, uint32_t entityId) {
  const auto faceId = group.entityFaces.find(entityId);
  if (faceId == group.entityFaces.end()) return std::nullopt;
  const zxiXbsrfFace* face = group.faces.Find(faceId->second);
  const zxiXbsrfEntity* entity = face != nullptr ? face->entities.Find(entityId) : nullptr;
  if (entity == nullptr || entity->meshes.IsEmpty()) return std::nullopt;

  cadcam::zxMesh merged = entity->meshes.GetMesh(0);
  for (size_t i = 1; i < entity->meshes.Size(); ++i) merged.AddMesh(entity->meshes.GetMesh(i));
  return merged;
}

void AppendSurface(const zxSurface& surface, uint32_t faceId, zxiSurfaceGroup& out) {
  out.surfaces.AddSurface(surface);
  out.surfaceFaceIds.push_back(faceId);
}

// Repeats the id once for each mesh: three meshes of face 7 add 7, 7, 7.
void AppendMeshes(const zxMeshArray& meshes, uint32_t faceId, zxiSurfaceGroup& out) {
  out.meshes.Append(meshes);
  out.meshFaceIds.insert(out.meshFaceIds.end(), meshes.Size(), faceId);
}

}  // namespace

void zxiModelAssembler::FillSurfaceGroup(const zxiXbsrfModel& model,
                                         const zxiModelGroupRequest& request,
                                         zxiSurfaceGroup& out) const {
  const zxiXbsrfGroup* group = model.groups.Find(request.modelGroup);
  if (group == nullptr) {
    // A model without any groups is let through in silence, even when the request is not optional.
    if (request.optional || model.groups.size() == 0) return;
    reporter_->Fail(kErrorGeneral, pvFormat::text("Model group %d not found.", request.modelGroup));
  }

  const zxiXbsrfGroup* triangles = nullptr;
  if (request.triangleGroup != zxiModelGroupRequest::kNoTriangles) {
    triangles = model.groups.Find(request.triangleGroup);
    if (triangles == nullptr && !request.quiet) reporter_->OnWarning("Triangle group not found.");
  }
  // Pairing by face goes by index and so needs an exact match. Pairing by entity looks each one up
  // and tessellates what is not found, so it takes the triangles as they are.
  if (triangles != nullptr && !PairsByEntity(model) && !TriangleGroupMatches(*group, *triangles)) {
    reporter_->OnWarning("Triangle group faces don't match up with model group");
    triangles = nullptr;
  }
  if (forceTriangulation_) triangles = nullptr;

  if (PairsByEntity(model)) {
    AssignMeshesByEntity(*group, triangles, out);
  } else {
    AssignMeshesByFace(*group, triangles, out);
  }
}

// Every face of the group must have a single entity, and if that has surfaces, the triangle face
// of the same id needs one mesh for each: two surfaces against one mesh reject the whole triangle
// group. A face without surfaces needs no counterpart, but the face counts must still agree.
bool zxiModelAssembler::TriangleGroupMatches(const zxiXbsrfGroup& group,
                                             const zxiXbsrfGroup& triangles) {
  return group.faces.size() == triangles.faces.size() &&
         std::ranges::all_of(group.faces, [&](const zxiXbsrfFace& face) {
           const zxiXbsrfEntity* entity = face.entities.Single();
           if (entity == nullptr) return false;
           const zxiXbsrfEntity* meshed = SingleEntityOfFace(triangles, face.id);
           return entity->surfaces.IsEmpty() ||
                  (meshed != nullptr && meshed->meshes.Size() == entity->surfaces.Size());
         });
}

// The triangles have been matched with the group, so they hold a mesh for every surface.
void zxiModelAssembler::AssignMeshesByFace(const zxiXbsrfGroup& group,
                                           const zxiXbsrfGroup* triangles,
                                           zxiSurfaceGroup& out) const {
  for (const zxiXbsrfFace& face : group.faces) {
    const zxiXbsrfEntity* entity = face.entities.Single();
    if (entity == nullptr) continue;
    const zxiXbsrfEntity* meshed = triangles ? SingleEntityOfFace(*triangles, face.id) : nullptr;
    for (size_t i = 0; i < entity->surfaces.Size(); ++i) {
      zxSurface surface = entity->surfaces.GetSurface(i);
      surface.SetMesh(meshed != nullptr ? meshed->meshes.GetMesh(i) : Tessellate(surface));
      AppendSurface(surface, face.id, out);
    }
    AppendMeshes(entity->meshes, face.id, out);
  }
}

// All the triangles of an entity go to its first surface.
void zxiModelAssembler::AssignMeshesByEntity(const zxiXbsrfGroup& group,
                                             const zxiXbsrfGroup* triangles,
                                             zxiSurfaceGroup& out) const {
  int untessellated = 0;
  int failed = 0;
  for (const zxiXbsrfFace& face : group.faces) {
    for (const zxiXbsrfEntity& entity : face.entities) {
      for (size_t i = 0; i < entity.surfaces.Size(); ++i) {
        zxSurface surface = entity.surfaces.GetSurface(i);
        const auto given =
            i == 0 && triangles ? MergedMeshOfEntity(*triangles, entity.id) : std::nullopt;
        if (given) {
          surface.SetMesh(*given);
        } else if (const auto made =
                       zxiTessellationHelper::TessellateSurface(surface, tolerance_)) {
          surface.SetMesh(*made);
        }
        // Surfaces beyond an entity's first count as well: an entity with three surfaces and ready
        // triangles adds two. `failed` counts those left without a mesh, which still go into the
        // output.
        untessellated += given ? 0 : 1;
        failed += surface.HasMesh() ? 0 : 1;
        AppendSurface(surface, face.id, out);
      }
      AppendMeshes(entity.meshes, face.id, out);
    }
  }

  if (untessellated == 0) return;
  reporter_->OnWarning(pvFormat::text(
      "%d surfaces did not have a tesselation provided. Of these, %d could not be tesselated",
      untessellated, failed));
}

// Pairing by entity counts a failure and goes on; here a surface that yields no mesh is refused,
// before the result is dereferenced.
cadcam::zxMesh zxiModelAssembler::Tessellate(const zxSurface& surface) const {
  const auto mesh = zxiTessellationHelper::TessellateSurface(surface, tolerance_);
  misc::Require(!mesh.IsNull(), "A surface of the model has no area.");
  return *mesh;
}

// Joins the curves in their order within the group. Groups of 2, 0 and 3 curves give two joined
// curves; skipping the empty one also keeps `front` valid.
void zxiModelAssembler::JoinGroupCurves(const zxiXbsrfModel& model, zxCurvArray& out) const {
  for (const zxiXbsrfGroup& group : model.groups) {
    if (group.curves.empty()) continue;
    zxCurve joined = group.curves.front();
    for (size_t i = 1; i < group.curves.size(); ++i) joined += group.curves[i];
    out.AddCurve(joined);
  }
}
