#pragma once

#include <optional>
#include <vector>

#include "import/zxiModelAssembler.h"
#include "input/zxiGroups.h"
#include "job/zxiJobBase.h"

// The faces of the machining geometry that one thickness group of the job selects.
struct zxiThicknessSet : zxiThicknessGroup {
  zxSurfArray surfaces;
  zxMeshArray meshes;
};

// One model file of a job: its groups of surfaces and, for the main model, the thickness sets cut
// out of them. It is complete once it is made.
//
// The operations with an output append to it. "Meshes" are a selection's own meshes followed by
// those of its surfaces. An index counts only the sets of its kind; a name finds the first set.
class zxiModel {
 public:
  // The main model, which the job's "surface" names. Without one it stays empty, with a warning.
  explicit zxiModel(const zxiJobBase* job);
  zxiModel(const pvPath& path, zxiModelType type, const zxiJobBase* job);

  pvPath GetPath() const { return path_; }
  bool HasThicknessGroups() const { return thicknessGroupsApply_; }

  uint32_t CountMachiningSets() const { return Count(MachineMode::Machine); }
  pvString GetMachiningSetName(uint32_t index) const;
  zxiExpected<double> GetMachiningSetClearance(uint32_t index) const;
  zxiExpected<double> GetMachiningSetRadialClearance(uint32_t index) const;
  zxiExpected<double> GetMachiningSetAxialClearance(uint32_t index) const;
  void GetMachiningSetMeshes(uint32_t index, zxMeshArray& meshes) const;

  uint32_t CountAvoidSets() const { return Count(MachineMode::Avoid); }
  bool IsAvoidSetEmpty(uint32_t index) const;
  zxiExpected<double> GetAvoidSetClearance(uint32_t index) const;
  zxiExpected<double> GetAvoidSetRadialClearance(uint32_t index) const;
  zxiExpected<double> GetAvoidSetAxialClearance(uint32_t index) const;
  void GetAvoidSetMeshes(uint32_t index, zxMeshArray& meshes) const;
  void GetAllAvoidSetMeshes(zxMeshArray& meshes) const;
  // Ends the run unless there is exactly one avoid set and it has a clearance.
  double GetAvoidClearance() const;

  zxiExpected<double> GetThicknessSetClearance(const pvString& name) const;
  void GetThicknessSetSurfaces(const pvString& name, zxSurfArray& surfaces) const;
  void GetThicknessSetMeshes(const pvString& name, zxMeshArray& meshes) const;

  // The machining sets or, without thickness groups, the machining group. The first of the two
  // leaves the surfaces as they are.
  void GetMachiningGeometry(zxSurfArray& surfaces, zxMeshArray& meshes) const;
  void GetMachiningMeshes(zxMeshArray& meshes) const;

  void GetModelGroup3Surfaces(zxSurfArray& surfaces) const;
  void GetAllGroupSurfaces(zxSurfArray& surfaces) const;
  void GetAllGroupMeshes(zxMeshArray& meshes) const;

 private:
  pvPath MainModelPath() const;
  void Load(zxiModelType type, bool isMainModel);
  void AssembleGroups(const zxiXbsrfModel& file, zxiModelType type);
  void BuildThicknessSets(const zxiSurfaceGroup& machining,
                          const std::vector<zxiThicknessGroup>& thicknessGroups,
                          const std::vector<zxiFaceGroup>& faceGroups);

  uint32_t Count(MachineMode kind) const;
  const zxiThicknessSet& SetAt(MachineMode kind, uint32_t index) const;
  // Null when there is none.
  const zxiThicknessSet* FindSet(const pvString& name) const;
  const zxiSurfaceGroup* FindGroup(uint32_t kind) const;
  void AppendMeshes(const auto& selection, zxMeshArray& meshes) const;
  void AppendMeshesOfKind(MachineMode kind, zxMeshArray& meshes) const;

  const zxiJobBase* job_;
  pvPath path_;
  bool thicknessGroupsApply_ = false;
  std::vector<zxiSurfaceGroup> groups_;
  std::vector<zxiThicknessSet> sets_;
};
