// From boundary points to stock regions, beside GEOS computing the same symmetric difference.

#include <geos_c.h>
#include <sys/resource.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <stdexcept>

#include "Ratios.h"
#include "input/zxiCurveConversions.h"
#include "stock/zxiStockBoundaries.h"

namespace {

// Its last point repeats its first.
using Ring = std::vector<zxiPoint2d>;

// The radius swings by a tenth either way, waves times around the ring. With waves 0 the sine
// stays 0 and a regular polygon remains. count must be at least 1, since the ring closes with its
// own first point.
Ring WavyRing(zxiPoint2d centre, double radius, double waves, int64_t count) {
  Ring ring;
  for (int64_t i = 0; i < count; ++i) {
    const double angle = 2 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(count);
    const double reach = radius * (1 + 0.1 * std::sin(waves * angle));
    ring.push_back({centre.x + reach * std::cos(angle), centre.y + reach * std::sin(angle)});
  }
  // Copied, not computed at a full turn, where rounding would leave the ends a hair apart.
  ring.push_back(ring.front());
  return ring;
}

// The centres lie 30 from the origin and the radii stay between 90 and 110, so all ten rings
// overlap around the origin and their outlines cross.
std::vector<Ring> OverlappingRings(int64_t pointsEach) {
  std::vector<Ring> rings;
  for (int i = 0; i < 10; ++i)
    rings.push_back(WavyRing({30 * std::cos(i), 30 * std::sin(i)}, 100, 7 + i, pointsEach));
  return rings;
}

// The holes stand 40 to a row at a pitch of 20. Hole 41, for example, is centred on (30, 30). With
// radius 5 they keep clear of each other, and up to 2,000 of them fit inside the plate.
std::vector<Ring> PlateWithHoles(int64_t holes) {
  std::vector<Ring> rings{{{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}, {0, 0}}};
  for (int i = 0; i < holes; ++i)
    rings.push_back(WavyRing({10.0 + 20 * (i % 40), 10.0 + 20 * (i / 40)}, 5, 0, 32));
  return rings;
}

// The shoelace sum, halved; the absolute value makes the loop's direction irrelevant. The points
// (0,0), (4,0), (0,3), (0,0) give 0 + 12 + 0, so 6. No closing edge is added, so the last point
// has to repeat the first.
double Area(const zxiCurvePtr& loop) {
  const Ring ring = GetUVCurvePoints(loop);
  double twice = 0;
  for (size_t i = 1; i < ring.size(); ++i)
    twice += ring[i - 1].x * ring[i].y - ring[i].x * ring[i - 1].y;
  return std::abs(twice) / 2;
}

double OurArea(const std::vector<Ring>& rings) {
  std::vector<zxiCurvePtr> curves;
  for (const Ring& ring : rings) curves.push_back(CreatePolylineCurve2d(ring));
  zxiStockBoundaries stock(std::move(curves), 1, 0, {}, nullptr);
  stock.RemoveInvalidBoundaries();
  double area = 0;
  for (const auto& [outer, holes] : stock.BuildRegions()) {
    area += Area(outer);
    for (const zxiCurvePtr& hole : holes) area -= Area(hole);
  }
  return area;
}

// Starting from nothing, each symmetric difference flips what the next ring covers, so a spot
// counts if an odd number of rings cover it.
double GeosArea(const std::vector<Ring>& rings) {
  using Geometry = std::unique_ptr<GEOSGeometry, decltype(&GEOSGeom_destroy)>;
  Geometry result(GEOSGeom_createEmptyPolygon(), GEOSGeom_destroy);
  for (const Ring& ring : rings) {
    // GEOS reads the ring as one run of doubles, x and y in turn, so a point must hold these two
    // and nothing else.
    GEOSCoordSequence* points = GEOSCoordSeq_copyFromBuffer(&ring[0].x, ring.size(), false, false);
    // The linear ring takes over the sequence and the polygon the ring, which leaves only the
    // polygon to destroy.
    const Geometry polygon(GEOSGeom_createPolygon(GEOSGeom_createLinearRing(points), nullptr, 0),
                           GEOSGeom_destroy);
    result.reset(GEOSSymDifference(result.get(), polygon.get()));
  }
  double area = 0;
  GEOSArea(result.get(), &area);
  return area;
}

void Rings(benchmark::State& state) {
  const std::vector<Ring> rings = OverlappingRings(state.range());
  // Worked out once, ahead of the timed loop, so that GEOS adds nothing to our time.
  const double expected = GeosArea(rings);
  for (auto _ : state)
    if (std::abs(OurArea(rings) / expected - 1) > 1e-5)
      throw std::runtime_error("the areas differ");
}

void GeosRings(benchmark::State& state) {
  const std::vector<Ring> rings = OverlappingRings(state.range());
  for (auto _ : state) benchmark::DoNotOptimize(GeosArea(rings));
}

void Plate(benchmark::State& state) {
  const std::vector<Ring> rings = PlateWithHoles(state.range());
  for (auto _ : state) benchmark::DoNotOptimize(OurArea(rings));
}

// Of the whole process, so it means something only before anything else has run.
double PeakMegabytesAfter(const std::vector<Ring>& rings) {
  OurArea(rings);
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

BENCHMARK(Rings)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);
BENCHMARK(GeosRings)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);
BENCHMARK(Plate)->Arg(250)->Arg(1'000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // This stays first: peak memory never falls again, so the benchmarks or GEOS would raise the
  // figure.
  const double plateMegabytes = PeakMegabytesAfter(PlateWithHoles(1'000));
  // GeosArea needs GEOS set up, so the benchmarks run between this call and finishGEOS.
  initGEOS(nullptr, nullptr);
  bench::RunAndCompare(
      argc, argv,
      {{"ten rings of 10,000 points: ours / GEOS", "Rings/10000", "GeosRings/10000", 5},
       {"ten times the points", "Rings/10000", "Rings/1000", 15},
       {"plate: four times the holes", "Plate/1000", "Plate/250", 16}});
  bench::PrintFigure("plate with 1,000 holes: peak memory in MB", plateMegabytes, 200);
  finishGEOS();
}
