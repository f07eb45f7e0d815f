#include "job/zxiModel.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_set>

#include "import/zxiXbsrfToZx.h"
#include "report/zxaMessageReporter.h"

namespace {

constexpr uint32_t kMachiningGroup = 1;
constexpr uint32_t kCeilingGroup = 3;

// The groups that a model file may bring ready triangles for, in the order they are taken.
struct GroupPair {
  uint32_t model;
  uint32_t triangles;
};
constexpr GroupPair kPairedGroups[] = {
    {kMachiningGroup, 10}, {0, 20}, {2, 22}, {kCeilingGroup, 23}};

bool IsPaired(uint32_t id) {
  return std::ranges::any_of(kPairedGroups, [id](const GroupPair& pair) {
    return id == pair.model || id == pair.triangles;
  });
}

zxiExpected<double> Clearance(const std::optional<double>& value, const char* key) {
  if (value) return *value;
  return zxiParameterError(key, "");
}

void Select(const zxiSurfaceGroup& from, const auto& isSelected, zxiThicknessSet& set) {
  for (size_t i = 0; i < from.surfaces.Size(); ++i) {
    if (isSelected(from.surfaceFaceIds[i])) set.surfaces.AddSurface(from.surfaces.GetSurface(i));
  }
  for (size_t i = 0; i < from.meshes.Size(); ++i) {
    if (isSelected(from.meshFaceIds[i])) set.meshes.AddMesh(from.meshes.GetMesh(i));
  }
}

}  // namespace

zxiModel::zxiModel(const zxiJobBase* job)
    : job_(job),
      path_(MainModelPath()),
      thicknessGroupsApply_(job->GetRootNode().HasMember(keys::kThicknessgroups)) {
  if (path_.str().empty()) {
    job_->GetReporter()->OnWarning("No model specified in jobfile.");
  } else {
    Load(zxiModelType::Machining, /*isMainModel=*/true);
  }
}

zxiModel::zxiModel(const pvPath& path, zxiModelType type, const zxiJobBase* job)
    : job_(job), path_(path) {
  const bool isMainModel = path.text() == MainModelPath().text();
  thicknessGroupsApply_ = isMainModel && job->GetRootNode().HasMember(keys::kThicknessgroups);
  Load(type, isMainModel);
}

pvPath zxiModel::MainModelPath() const {
  const pvString name = job_->GetRootNode().GetStringOr(keys::kSurface, pvString());
  return name.is_null() ? pvPath() : job_->GetJobDirectory().join(pvPathText(name));
}

void zxiModel::Load(zxiModelType type, bool isMainModel) {
  zxiXbsrfModel file;
  zxiXbsrfToZx(job_->GetPlatform(), job_->GetReporter()).Read(path_, file);
  AssembleGroups(file, type);

  const zxiSurfaceGroup* machining = FindGroup(kMachiningGroup);
  if (machining == nullptr && isMainModel)
    job_->GetReporter()->Fail(kErrorGeneral, "Model is empty");
  if (machining == nullptr || !thicknessGroupsApply_) return;
  const zxiJobNode root = job_->GetRootNode();
  BuildThicknessSets(*machining, root.GetThicknessGroupsOr(keys::kThicknessgroups, {}),
                     root.GetFaceGroupsOr(keys::kFacegroups, {}));
}

void zxiModel::AssembleGroups(const zxiXbsrfModel& file, zxiModelType type) {
  zxiModelAssembler assembler(job_->GetSurfaceTolerance(), job_->GetReporter());
  assembler.SetForceTriangulation(job_->Parameters().GetFlag(keys::kForceZentrixTriangulation));
  const auto add = [&](const zxiModelGroupRequest& request) {
    zxiSurfaceGroup& group = groups_.emplace_back();
    group.kind = request.modelGroup;
    assembler.FillSurfaceGroup(file, request, group);
  };

  for (const auto [model, triangles] : kPairedGroups) {
    add({model, triangles, /*optional=*/true, /*quiet=*/type != zxiModelType::Machining});
    if (groups_.back().IsEmpty()) groups_.pop_back();
  }
  for (const zxiXbsrfGroup& group : file.groups) {
    if (!IsPaired(group.id)) add({group.id});
  }
}

// The set named after the model takes every face that no face group lists.
void zxiModel::BuildThicknessSets(const zxiSurfaceGroup& machining,
                                  const std::vector<zxiThicknessGroup>& thicknessGroups,
                                  const std::vector<zxiFaceGroup>& faceGroups) {
  std::unordered_set<uint32_t> listed;
  for (const zxiFaceGroup& faces : faceGroups) listed.insert(faces.ids.begin(), faces.ids.end());

  for (const zxiThicknessGroup& group : thicknessGroups) {
    zxiThicknessSet& set = sets_.emplace_back(zxiThicknessSet{group, {}, {}});
    const auto faces = std::ranges::find(faceGroups, group.name, &zxiFaceGroup::name);
    if (group.name == keys::kThicknessSetModel) {
      Select(
          machining, [&](uint32_t id) { return !listed.contains(id); }, set);
    } else if (faces != faceGroups.end()) {
      const std::unordered_set<uint32_t> ids(faces->ids.begin(), faces->ids.end());
      Select(
          machining, [&](uint32_t id) { return ids.contains(id); }, set);
    } else {
      job_->GetReporter()->OnWarning("Unable to find face ids for surface set " + group.name);
    }
  }
}

uint32_t zxiModel::Count(MachineMode kind) const {
  return static_cast<uint32_t>(std::ranges::count(sets_, kind, &zxiThicknessSet::kind));
}

const zxiThicknessSet& zxiModel::SetAt(MachineMode kind, uint32_t index) const {
  for (const zxiThicknessSet& set : sets_) {
    if (set.kind == kind && index-- == 0) return set;
  }
  throw std::out_of_range("no such thickness set");
}

const zxiThicknessSet* zxiModel::FindSet(const pvString& name) const {
  const auto set = std::ranges::find(sets_, name, &zxiThicknessSet::name);
  return set != sets_.end() ? &*set : nullptr;
}

const zxiSurfaceGroup* zxiModel::FindGroup(uint32_t kind) const {
  const auto group = std::ranges::find(groups_, kind, &zxiSurfaceGroup::kind);
  return group != groups_.end() ? &*group : nullptr;
}

void zxiModel::AppendMeshes(const auto& selection, zxMeshArray& meshes) const {
  meshes.Append(selection.meshes);
  job_->TessellateSurfaces(selection.surfaces, meshes);
}

void zxiModel::AppendMeshesOfKind(MachineMode kind, zxMeshArray& meshes) const {
  for (const zxiThicknessSet& set : sets_) {
    if (set.kind == kind) AppendMeshes(set, meshes);
  }
}

pvString zxiModel::GetMachiningSetName(uint32_t index) const {
  return SetAt(MachineMode::Machine, index).name;
}

zxiExpected<double> zxiModel::GetMachiningSetClearance(uint32_t index) const {
  return Clearance(SetAt(MachineMode::Machine, index).clearance, keys::kClearance);
}

zxiExpected<double> zxiModel::GetMachiningSetRadialClearance(uint32_t index) const {
  return Clearance(SetAt(MachineMode::Machine, index).radialClearance, keys::kRadialClearance);
}

zxiExpected<double> zxiModel::GetMachiningSetAxialClearance(uint32_t index) const {
  return Clearance(SetAt(MachineMode::Machine, index).axialClearance, keys::kAxialClearance);
}

void zxiModel::GetMachiningSetMeshes(uint32_t index, zxMeshArray& meshes) const {
  AppendMeshes(SetAt(MachineMode::Machine, index), meshes);
}

bool zxiModel::IsAvoidSetEmpty(uint32_t index) const {
  const zxiThicknessSet& set = SetAt(MachineMode::Avoid, index);
  return set.surfaces.IsEmpty() && set.meshes.IsEmpty();
}

zxiExpected<double> zxiModel::GetAvoidSetClearance(uint32_t index) const {
  return Clearance(SetAt(MachineMode::Avoid, index).clearance, keys::kClearance);
}

zxiExpected<double> zxiModel::GetAvoidSetRadialClearance(uint32_t index) const {
  return Clearance(SetAt(MachineMode::Avoid, index).radialClearance, keys::kRadialClearance);
}

zxiExpected<double> zxiModel::GetAvoidSetAxialClearance(uint32_t index) const {
  return Clearance(SetAt(MachineMode::Avoid, index).axialClearance, keys::kAxialClearance);
}

void zxiModel::GetAvoidSetMeshes(uint32_t index, zxMeshArray& meshes) const {
  AppendMeshes(SetAt(MachineMode::Avoid, index), meshes);
}

void zxiModel::GetAllAvoidSetMeshes(zxMeshArray& meshes) const {
  AppendMeshesOfKind(MachineMode::Avoid, meshes);
}

double zxiModel::GetAvoidClearance() const {
  const zxaMessageReporter& reporter = *job_->GetReporter();
  if (!thicknessGroupsApply_) reporter.Fail(kErrorGeneral, "No thickness sets provided");
  if (CountAvoidSets() != 1) reporter.Fail(kErrorGeneral, "There should be exactly one avoid set.");
  const auto clearance = GetAvoidSetClearance(0);
  if (!clearance) reporter.Fail(kErrorGeneral, "No avoid clearance provided.");
  return *clearance;
}

zxiExpected<double> zxiModel::GetThicknessSetClearance(const pvString& name) const {
  const zxiThicknessSet* set = FindSet(name);
  return Clearance(set != nullptr ? set->clearance : std::nullopt, keys::kClearance);
}

void zxiModel::GetThicknessSetSurfaces(const pvString& name, zxSurfArray& surfaces) const {
  if (const zxiThicknessSet* set = FindSet(name)) surfaces.Append(set->surfaces);
}

void zxiModel::GetThicknessSetMeshes(const pvString& name, zxMeshArray& meshes) const {
  if (const zxiThicknessSet* set = FindSet(name)) AppendMeshes(*set, meshes);
}

void zxiModel::GetMachiningGeometry(zxSurfArray& surfaces, zxMeshArray& meshes) const {
  const auto append = [&](const auto& selection) {
    surfaces.Append(selection.surfaces);
    meshes.Append(selection.meshes);
  };
  if (thicknessGroupsApply_) {
    for (const zxiThicknessSet& set : sets_) {
      if (set.kind == MachineMode::Machine) append(set);
    }
  } else if (const zxiSurfaceGroup* machining = FindGroup(kMachiningGroup)) {
    append(*machining);
  }
}

void zxiModel::GetMachiningMeshes(zxMeshArray& meshes) const {
  if (thicknessGroupsApply_) {
    AppendMeshesOfKind(MachineMode::Machine, meshes);
  } else if (const zxiSurfaceGroup* machining = FindGroup(kMachiningGroup)) {
    AppendMeshes(*machining, meshes);
  } else {
    GetAllGroupMeshes(meshes);
  }
}

void zxiModel::GetModelGroup3Surfaces(zxSurfArray& surfaces) const {
  if (const zxiSurfaceGroup* ceiling = FindGroup(kCeilingGroup)) surfaces.Append(ceiling->surfaces);
}

void zxiModel::GetAllGroupSurfaces(zxSurfArray& surfaces) const {
  for (const zxiSurfaceGroup& group : groups_) surfaces.Append(group.surfaces);
}

void zxiModel::GetAllGroupMeshes(zxMeshArray& meshes) const {
  for (const zxiSurfaceGroup& group : groups_) AppendMeshes(group, meshes);
}
