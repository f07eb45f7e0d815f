// A model's way from its file through thickness sets to the engine, beside a bare loop that fills
// the same arrays once.

#include <malloc.h>
#include <sys/resource.h>

#include <stdexcept>
#include <utility>

#include "Ratios.h"
#include "Sheet.h"
#include "job/zxiJob.h"
#include "job/zxiModel.h"
#include "report/zxaMessageReporter.h"
#include "support/JobBuilder.h"
#include "zxaPlatform.h"

namespace {

using bench::Sheet;
using cadcam::zxPoint3d;

constexpr int64_t kFacets = 1'000'000;

// A job on the sheet that avoids every third face and machines the others.
std::string WriteJob(const Sheet& sheet, int64_t faces) {
  // Face 0 opens the list, so each later id can bring its own comma: 8 faces give "0,3,6".
  std::string ids = "0";
  for (int64_t id = 3; id < faces; id += 3) ids += "," + std::to_string(id);
  return support::JobBuilder()
      .SetRoot("surface", Sheet::kName)
      .MergeRoot(R"("thicknessgroups": [{"name": "thicknessSet_Model", "machineMode": 1},
                                        {"name": "clamps", "machineMode": 0}],
                    "facegroups": [{"name": "clamps", "ids": [)" +
                 ids + "]}]")
      .Write(sheet.Folder());
}

// facets is counted down by the triangles found in the engine's inputs. It reaches 0 only if the
// machined and the avoided meshes together hold as many as the file, so both a loss and a surplus
// throw.
void LoadIntoEngine(const std::string& jobPath, int64_t facets) {
  zxaMessageReporter reporter(&zxaPlatform::Instance(), nullptr);
  zxiJob job(jobPath, &zxaPlatform::Instance(), &reporter);
  zxMeshArray machined, avoided;
  job.GetMainModel()->GetMachiningMeshes(machined);
  job.GetMainModel()->GetAllAvoidSetMeshes(avoided);
  zxGeoLib engine(measures::zxUnitsFactory::Units::Metric);
  engine.SetMachiningSurfaces(machined);
  engine.SetPartSurfaces(avoided);

  for (const auto& [name, input] : engine.GetInputs()) {
    for (const cadcam::zxMesh& mesh : input.AllMeshes()) facets -= std::ssize(mesh.GetTriangles());
  }
  if (facets != 0) throw std::runtime_error("facets were lost");
}

// The sheet and the job file are written once, before the timed loop; an iteration covers reading,
// meshing and handing over. facets must be even, because the sheet is made of pairs.
void Model(benchmark::State& state, bool compressed, int64_t facets, int64_t facetsPerFace) {
  const Sheet sheet(compressed, facets, facetsPerFace);
  const std::string job = WriteJob(sheet, facets / facetsPerFace);
  for (auto _ : state) LoadIntoEngine(job, facets);
}

// One mesh for a block of facets, with three points of its own for each facet. The meshes live
// inside the loop, so freeing them is timed too.
void Bare(benchmark::State& state, bool compressed) {
  const Sheet sheet(compressed, kFacets);
  // Widened before the subtraction, so that edges and normals are worked out in double.
  const auto widen = [](const Vexal::Vertex& v) { return zxPoint3d(v.x, v.y, v.z); };
  for (auto _ : state) {
    std::vector<std::pair<std::vector<zxPoint3d>, std::vector<cadcam::zxTriangle>>> meshes;
    sheet.ReadBare([&](uint32_t count, const auto& facetAt) {
      // These references hold only for this call, since the next block may move the elements of
      // meshes.
      auto& [points, triangles] = meshes.emplace_back();
      points.reserve(3 * count);
      triangles.reserve(count);
      for (uint32_t i = 0; i < count; ++i) {
        const auto [p, q, r] = facetAt(i);
        const zxPoint3d a = widen(p), b = widen(q), c = widen(r);
        points.push_back(a);
        points.push_back(b);
        points.push_back(c);
        // Facet 2, for example, takes points 6, 7 and 8.
        triangles.emplace_back(3 * i, 3 * i + 1, 3 * i + 2, Cross(b - a, c - a));
      }
    });
    benchmark::DoNotOptimize(meshes);
  }
}

// The peak is that of the whole process, so nothing else may have run before.
double PeakMegabytes() {
  const Sheet sheet(/*compressed=*/true, kFacets);
  LoadIntoEngine(WriteJob(sheet, kFacets / bench::kBlockFacets), kFacets);
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux reports kibibytes, and the figure is in decimal megabytes: 175,000 becomes 179.2, just
  // within the goal of 180.
  return static_cast<double>(usage.ru_maxrss) * 1024 / 1e6;
}

// Fresh pages can cost ten times the work itself, which would bring any ratio close to 1.
void KeepFreedMemory() {
  // Without mappings of their own, large blocks come from the heap, where freeing them does not
  // hand their pages back at once.
  mallopt(M_MMAP_MAX, 0);
  // The value -1 turns off trimming, so the top of the heap stays with the process as well.
  mallopt(M_TRIM_THRESHOLD, -1);
}

// BestTimes keeps the fastest of the three repetitions. No Arg is set, so the ratios use the bare
// name without a slash.
void Register(const std::string& name, auto function, auto... arguments) {
  benchmark::RegisterBenchmark(name.c_str(), function, arguments...)
      ->Unit(benchmark::kMillisecond)
      ->Repetitions(3);
}

}  // namespace

int main(int argc, char** argv) {
  // Taken before KeepFreedMemory, so that the peak is measured with the allocator's usual
  // settings.
  const double peak = PeakMegabytes();
  KeepFreedMemory();

  std::vector<bench::Ratio> ratios;
  for (const std::string tag : {"FACT", "CFAC"}) {
    Register("Model" + tag, Model, tag == "CFAC", kFacets, bench::kBlockFacets);
    Register("Bare" + tag, Bare, tag == "CFAC");
    ratios.push_back(
        {tag + ", 1000000 facets: file to engine / bare loop", "Model" + tag, "Bare" + tag, 2});
  }
  // Faces of only two facets make the cost per face dominate. Ten times the faces may take 15
  // times as long, where quadratic work would take about 100.
  for (const int64_t faces : {2'000, 20'000})
    Register("Faces" + std::to_string(faces), Model, true, 2 * faces, 2);
  ratios.push_back({"20000 faces / 2000 faces", "Faces20000", "Faces2000", 15});

  bench::RunAndCompare(argc, argv, ratios);
  bench::PrintFigure("1000000 facets: peak memory in MB", peak, 180);
}
