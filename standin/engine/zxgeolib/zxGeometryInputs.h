#pragma once

#include <zxUtil/zxArrays.h>
#include <zxUtil/zxAutoPointer.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

// The geometry of a rotary operation.
struct zxRotaryMachiningGeos {
  void SetMachiningSurfaces(std::vector<zxMeshArray> surfaces) { meshes = std::move(surfaces); }
  void SetContainmentCurves(zxCurvArray containment) { curves = std::move(containment); }

  std::vector<zxMeshArray> meshes;
  zxCurvArray curves;
};

// The geometry that the engine object has been given, in absolute coordinates. Each input is kept
// under the name of its setter without the "Set" or "Add".
class zxGeometryInputs {
 public:
  struct Input {
    zxMeshArray AllMeshes() const;

    // One array for each that was given.
    std::vector<zxMeshArray> meshes;
    // Null when the input has none.
    misc::zxAutoPointer<zxSurfArray> surfaces;
    misc::zxAutoPointer<zxCurvArray> curves;
  };

  const std::map<std::string, Input>& GetInputs() const { return inputs_; }
  // Empty when it has not been given.
  Input GetInput(const std::string& name) const;

  // What is machined
  void SetMachiningSurfaces(const zxMeshArray& meshes) { Set("MachiningSurfaces", meshes); }
  void AddAdditionalMachiningSurface(const zxMeshArray& meshes) {
    Add("AdditionalMachiningSurface", meshes);
  }
  void SetDriveSurfArray(const zxSurfArray& surfaces) { Set("DriveSurfArray", surfaces); }
  void SetRotaryMachiningGeos(const zxRotaryMachiningGeos& geometry);
  void SetPartSurfaces(const zxMeshArray& meshes) { Set("PartSurfaces", meshes); }
  void SetFloorSurfaces(const zxSurfArray& surfaces) { Set("FloorSurfaces", surfaces); }
  void SetWallSurfacesAsNURBS(const zxSurfArray& surfaces) { Set("WallSurfacesAsNURBS", surfaces); }
  void SetCeilingSurfaces(const zxSurfArray& surfaces) { Set("CeilingSurfaces", surfaces); }
  void SetSwarfMillFloorSurfaces(const zxMeshArray& meshes) {
    Set("SwarfMillFloorSurfaces", meshes);
  }
  void SetStockDefinition(const zxMeshArray& meshes) { Set("StockDefinition", meshes); }

  // What guides the tool
  void SetDriveCurves(const zxCurvArray& curves) { Set("DriveCurves", curves); }
  void SetEdgeCurves(const zxCurvArray& curves) { Set("EdgeCurves", curves); }
  void SetUpperEdgeCurve(const zxCurve& curve) { Set("UpperEdgeCurve", curve); }
  void SetLowerEdgeCurve(const zxCurve& curve) { Set("LowerEdgeCurve", curve); }
  void SetSwarfMillSyncLines(const zxCurvArray& curves) { Set("SwarfMillSyncLines", curves); }
  void SetTiltCurve(const zxCurve& curve) { Set("TiltCurve", curve); }

  // What contains it
  void Set2dContainmentCurves(const zxCurvArray& curves) { Set("2dContainmentCurves", curves); }
  void SetUserDefinedContainment(const zxCurvArray& curves) {
    Set("UserDefinedContainment", curves);
  }
  void SetContainmentBodySurface(const zxMeshArray& meshes) {
    Set("ContainmentBodySurface", meshes);
  }

  // What it must avoid
  void AddFixtureSurface(const zxMeshArray& meshes) { Add("FixtureSurface", meshes); }
  void DeleteFixtureSurfaces() { inputs_.erase("FixtureSurface"); }
  void SetCheckSurfArray2(const zxMeshArray& meshes) { Set("CheckSurfArray2", meshes); }
  void SetCheckSurfArray3(const zxMeshArray& meshes) { Set("CheckSurfArray3", meshes); }
  void SetCollCtrlOpCustomStockMeshGroup1(const std::vector<zxMeshArray>& meshes) {
    inputs_["CollCtrlOpCustomStockMeshGroup1"].meshes = meshes;
  }
  void SetSwarfMillAdditionalCheckSurfacesForDegouging(const zxMeshArray& meshes) {
    Set("SwarfMillAdditionalCheckSurfacesForDegouging", meshes);
  }
  void SetSwarfMillAdditionalCheckSurfacesForRelinking(const zxMeshArray& meshes) {
    Set("SwarfMillAdditionalCheckSurfacesForRelinking", meshes);
  }

  // The engine's own arrays, which may be changed in place; null when they have not been given.
  misc::zxAutoPointer<zxSurfArray> GetFloorSurfaces() { return GetInput("FloorSurfaces").surfaces; }
  misc::zxAutoPointer<zxSurfArray> GetCeilingSurfaces() {
    return GetInput("CeilingSurfaces").surfaces;
  }
  misc::zxAutoPointer<zxCurvArray> GetDriveCurves() { return GetInput("DriveCurves").curves; }
  bool AreSwarfMillFloorSurfacesPresent() const {
    return inputs_.contains("SwarfMillFloorSurfaces");
  }

 private:
  void Add(const char* name, const zxMeshArray& meshes);
  void Set(const char* name, const zxMeshArray& meshes);
  void Set(const char* name, const zxSurfArray& surfaces);
  void Set(const char* name, const zxCurvArray& curves);
  void Set(const char* name, const zxCurve& curve);

  std::map<std::string, Input> inputs_;
};
