// The xbsrf reader beside a bare loop that trusts the file: the same bytes, the same records.

#include <cmath>
#include <memory>
#include <stdexcept>

#include "Ratios.h"
#include "Sheet.h"
#include "geometry/io/ExtensibleBinarySurfaceReader.h"
#include "utility/io/FileInputStream.h"

namespace {

using namespace Vexal;
using bench::Sheet;

// Only the count is kept. DoNotOptimize makes the records count as used; otherwise the compiler
// could drop the work of filling them in the bare loop.
struct Counter : ExtensibleBinarySurfaceStream {
  bool begin() override { return true; }
  bool end() override { return true; }
  bool facetsWithNormals(const FacetWithNormals* records, uint64_t count) override {
    benchmark::DoNotOptimize(records);
    total += static_cast<int64_t>(count);
    return true;
  }

  int64_t total = 0;
};

// A read that stops early shows up in Measure, as a total short of the sheet's facets.
void ReadWithReader(const Sheet& sheet, Counter& counter) {
  FileInputStream file(bench::Wide(sheet.Path()), File::kShareRead);
  ExtensibleBinarySurfaceReader reader;
  reader.setStream(&counter);
  reader.read(&file);
}

// Inlined, or the bare loop would be an easy one to beat.
[[gnu::always_inline]] inline FacetWithNormals Record(const Vertex& a, const Vertex& b,
                                                      const Vertex& c) {
  // The cross product of two edges, scaled to length 1 and shared by all three corners. A facet
  // without area would divide by zero, but the sheet's cells are one unit wide and have none.
  Vertex normal = cross(b - a, c - a);
  normal = normal * (1 / std::sqrt(dot(normal, normal)));
  return {{{normal, a}, {normal, b}, {normal, c}}};
}

void ReadBare(const Sheet& sheet, Counter& counter) {
  // One buffer serves all blocks, so no block may hold more than kBlockFacets. It starts
  // uninitialised, as its records are written before they are handed on.
  const auto records = std::make_unique_for_overwrite<FacetWithNormals[]>(bench::kBlockFacets);
  sheet.ReadBare([&](uint32_t count, const auto& facetAt) {
    for (uint32_t i = 0; i < count; ++i) {
      const auto [a, b, c] = facetAt(i);
      records[i] = Record(a, b, c);
    }
    counter.facetsWithNormals(records.get(), count);
  });
}

// The argument must be even, because the sheet writes two facets for a cell: 101 would give 50
// cells and 100 facets, and the check would throw.
void Measure(benchmark::State& state, void (*read)(const Sheet&, Counter&), bool compressed) {
  const Sheet sheet(compressed, state.range());
  for (auto _ : state) {
    Counter counter;
    read(sheet, counter);
    if (counter.total != state.range()) throw std::runtime_error("facets were lost");
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<bench::Ratio> ratios;
  for (const std::string tag : {"FACT", "CFAC"}) {
    const std::string reader = "Reader" + tag, bare = "Bare" + tag;
    for (const auto& [name, read] : {std::pair{reader, &ReadWithReader}, {bare, &ReadBare}}) {
      benchmark::RegisterBenchmark(name.c_str(), Measure, read, tag == "CFAC")
          ->Arg(100'000)
          ->Arg(1'000'000)
          ->Unit(benchmark::kMillisecond);
    }
    for (const std::string count : {"100000", "1000000"}) {
      // These names must match what BestTimes builds, such as "ReaderFACT/100000"; a ratio whose
      // name is not found is left out of the output.
      ratios.push_back({tag + ", " + count + " facets: reader / bare loop", reader + "/" + count,
                        bare + "/" + count, 2});
    }
    ratios.push_back({tag + ": ten times the facets", reader + "/1000000", reader + "/100000", 13});
  }
  bench::RunAndCompare(argc, argv, ratios);
}
