#include <zxgeolib/zxGeometryInputs.h>

zxMeshArray zxGeometryInputs::Input::AllMeshes() const {
  zxMeshArray all;
  for (const zxMeshArray& array : meshes) all.Append(array);
  return all;
}

zxGeometryInputs::Input zxGeometryInputs::GetInput(const std::string& name) const {
  const auto found = inputs_.find(name);
  return found != inputs_.end() ? found->second : Input();
}

void zxGeometryInputs::SetRotaryMachiningGeos(const zxRotaryMachiningGeos& geometry) {
  Set("RotaryMachiningGeos", geometry.curves);
  inputs_["RotaryMachiningGeos"].meshes = geometry.meshes;
}

void zxGeometryInputs::Add(const char* name, const zxMeshArray& meshes) {
  inputs_[name].meshes.push_back(meshes);
}

void zxGeometryInputs::Set(const char* name, const zxMeshArray& meshes) {
  inputs_[name].meshes = {meshes};
}

void zxGeometryInputs::Set(const char* name, const zxSurfArray& surfaces) {
  inputs_[name].surfaces = misc::MakeAutoPointer<zxSurfArray>(surfaces);
}

void zxGeometryInputs::Set(const char* name, const zxCurvArray& curves) {
  inputs_[name].curves = misc::MakeAutoPointer<zxCurvArray>(curves);
}

void zxGeometryInputs::Set(const char* name, const zxCurve& curve) {
  zxCurvArray curves;
  curves.AddCurve(curve);
  Set(name, curves);
}
