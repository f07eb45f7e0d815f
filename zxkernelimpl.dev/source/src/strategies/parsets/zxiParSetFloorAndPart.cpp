/*
 * Reads the part, the floor and the selected boundary from the job's main model and hands the part
 * and floor geometry to geoLib. Each surface method returns a clearance, and an empty result tells
 * the caller that there is nothing to apply. Bad input either ends the run through Fail or leaves
 * a warning and a fallback.
 */
#include "strategies/parsets/zxiParSetFloorAndPart.h"

#include <zxgeolib/zxGeoLib.h>

#include <algorithm>

#include "job/zxiJob.h"
#include "job/zxiModel.h"
#include "report/zxaMessageReporter.h"
#include "strategies/parsets/zxiParSetBasic.h"
#include "strategies/zxiSurfaceNormalsModifier.h"

std::optional<double> zxiParSetFloorAndPart::SetPartSurfaces(
    zxGeoLib& geoLib, std::initializer_list<const char*> otherSets,
    const pvString& tooManySets) const {
  const zxiModel& model = *job_->GetMainModel();
  zxMeshArray meshes;
  double clearance = 0.0;
  int sets = 0;
  for (uint32_t i = 0; i < model.CountMachiningSets(); ++i) {
    const pvString name = model.GetMachiningSetName(i);
    // Sets with one of the given names belong to another role, so they are neither counted nor
    // added to the part.
    if (std::ranges::any_of(otherSets, [&](const char* other) { return name == other; })) continue;
    ++sets;
    model.GetMachiningSetMeshes(i, meshes);
    if (const auto given = model.GetMachiningSetClearance(i)) {
      clearance = *given;
    } else {
      // The clearance then stays 0.0, so a part without one still returns a value and is not taken
      // for a missing part.
      reporter_->OnWarning("Missing clearance value.");
    }
  }

  // Tested before the count, so sets that hold no meshes mean no part, even when there are
  // several.
  if (meshes.IsEmpty()) return std::nullopt;
  if (sets > 1) Fail(tooManySets);
  geoLib.SetPartSurfaces(meshes);
  return clearance;
}

std::optional<double> zxiParSetFloorAndPart::SetFloorSurfaces(zxGeoLib& geoLib,
                                                              bool required) const {
  const zxiModel& model = *job_->GetMainModel();
  zxSurfArray surfaces;
  model.GetThicknessSetSurfaces(keys::kThicknessSetFloor, surfaces);
  if (surfaces.IsEmpty()) {
    if (required) Fail("No floor surfaces given.");
    return std::nullopt;
  }

  geoLib.SetFloorSurfaces(surfaces);
  // The reversal works on the surfaces that geoLib returns, so they have to be set first.
  if (Parameters().GetFlag(keys::kFlipFloorNormals)) {
    reporter_->OnDebug("Reversing floor normals");
    zxiSurfaceNormalsModifier::ReverseSurfaces(*geoLib.GetFloorSurfaces());
  }

  if (const auto clearance = model.GetThicknessSetClearance(keys::kThicknessSetFloor))
    return *clearance;
  reporter_->OnWarning("No floor clearance given.");
  return std::nullopt;
}

// Each mode other than a selection with curves ends in an empty array; all but None also warn.
zxCurvArray zxiParSetFloorAndPart::ReadSelectedBoundary() const {
  zxCurvArray curves;
  switch (GetBoundaryMode(keys::kBoundaryMode, Parameters())) {
    case BoundaryMode::None:
      break;
    case BoundaryMode::Selection:
      zxiParSetBasic(strategy_).ReadBoundary3dCurves(curves);
      if (curves.IsEmpty()) reporter_->OnWarning("Missing boundary curves. Defaulting to None.");
      break;
    case BoundaryMode::Missing:
      reporter_->OnWarning("Missing boundary mode. Defaulting to None.");
      break;
    default:
      reporter_->OnWarning("Invalid boundary mode. Defaulting to None.");
  }
  return curves;
}

void zxiParSetFloorAndPart::RequireAtMostOneAvoidSet() const {
  if (job_->GetMainModel()->CountAvoidSets() > 1)
    Fail("More than one avoid surface set specified.");
}
