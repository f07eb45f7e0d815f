#pragma once

#include <zxUtil/zxMeshFactory.h>
#include <zxgeolib/zxGeoLib.h>

#include <vector>

// An engine object that is ready to calculate, and simple parts to give it.
namespace operation {

using cadcam::zxPoint3d;
using Methods = zxTpCalcMethodsParams;
using Axes = zxToolAxisControlParams;

inline constexpr auto kUnits = measures::zxUnitsFactory::Units::Metric;

inline zxMeshArray Meshes(const cadcam::zxMesh& mesh) {
  zxMeshArray meshes;
  meshes.AddMesh(mesh);
  return meshes;
}

// Faces along u x v.
inline cadcam::zxMesh Quad(const zxPoint3d& corner, const zxPoint3d& u, const zxPoint3d& v) {
  return {{corner, corner + u, corner + u + v, corner + v}, {{0, 1, 2}, {0, 2, 3}}, kUnits};
}

// 40 by 20, facing up.
inline zxMeshArray Plate(double height = 0) {
  return Meshes(Quad({0, 0, height}, {40, 0, 0}, {0, 20, 0}));
}

// The cube from -10 to 10. Its faces share no vertices.
inline zxMeshArray Cube() {
  const zxPoint3d edges[] = {{20, 0, 0}, {0, 20, 0}, {0, 0, 20}};
  zxMeshArray faces;
  for (int i = 0; i < 3; ++i) {
    faces.AddMesh(Quad({-10, -10, -10}, edges[(i + 1) % 3], edges[i]));
    faces.AddMesh(Quad({10, 10, 10}, -edges[i], -edges[(i + 1) % 3]));
  }
  return faces;
}

// Of radius 10, on the X axis from 0 to 40.
inline zxMeshArray Shaft() {
  return Meshes(*cadcam::zxMeshFactory::CreateFromShape({{0, 0, 0}, {40, 0, 0}, 10}, kUnits, 0.01));
}

struct Operation : zxGeoLib {
  // With a ball of diameter 6 and a stepover of 2.
  explicit Operation(zxCode method = Methods::kGeodesic, zxCode axes = Axes::kThreeAxis)
      : zxGeoLib(kUnits) {
    methods.SetMethod(method);
    params.GetToolAxisControlParams().SetCurOutputType(axes);
    params.SetMaxStepoverDistance(2.0);
    UseTool(6, 3);
  }

  void UseTool(double diameter, double cornerRadius) {
    SetToolInfo(misc::MakeAutoPointer<cadcam::zxBullMill>(
        diameter, cadcam::zxTool::Holder(), 30, 20, cadcam::zxTool::Arbor(), cornerRadius, kUnits));
  }

  const cadcam::zxToolPath& Calculate() {
    zxCollisionsReport report(0);
    return CalcToolPath(report, false);
  }

  // Calculates, and gives the moves of each cutting section.
  std::vector<std::vector<cadcam::zx5axMove>> Passes() {
    std::vector<std::vector<cadcam::zx5axMove>> passes;
    Calculate().ForEachSection([&](const cadcam::zxTPSection& section) {
      if (dynamic_cast<const cadcam::zxTPContour*>(&section) == nullptr) return;
      auto& pass = passes.emplace_back();
      for (const auto& fit : section) {
        for (const auto& move : *fit) pass.push_back(dynamic_cast<const cadcam::zx5axMove&>(*move));
      }
    });
    return passes;
  }

  std::vector<cadcam::zx5axMove> Cuts() {
    std::vector<cadcam::zx5axMove> cuts;
    for (const auto& pass : Passes()) cuts.insert(cuts.end(), pass.begin(), pass.end());
    return cuts;
  }

  zx5axParams& params = GetMachParam();
  Methods& methods = params.GetCalcMethodsParams();
};

}  // namespace operation
