// The xbsrf reader beside a bare loop that trusts the file: the same bytes, the same records.

#include <cmath>
#include <cstdio>
#include <memory>
#include <stdexcept>

#include "Ratios.h"
#include "geometry/io/ExtensibleBinarySurfaceReader.h"
#include "geometry/io/ExtensibleBinarySurfaceWriter.h"
#include "support/TempFolder.h"
#include "utility/io/FileInputStream.h"
#include "utility/io/FileOutputStream.h"

namespace {

using namespace Vexal;

std::wstring Wide(const std::string& path) { return support::PathFromUtf8(path).wstring(); }

// A file that holds a wavy sheet, in the writer's blocks of 16,384 facets.
class Sheet {
 public:
  Sheet(bool compressed, int64_t facets) {
    FileOutputStream file(Wide(Path()), File::kCreateAlways);
    ExtensibleBinarySurfaceWriter writer(&file);
    writer.compressedFacets = compressed;
    writer.begin();
    const auto at = [](float x, float y) {
      return Vertex{x, y, std::sin(x / 9) * std::cos(y / 7)};
    };
    for (int64_t cell = 0; cell < facets / 2; ++cell) {
      const auto x = static_cast<float>(cell % 500), y = static_cast<float>(cell / 500);
      const Facet halves[] = {{at(x, y), at(x + 1, y), at(x, y + 1)},
                              {at(x + 1, y), at(x + 1, y + 1), at(x, y + 1)}};
      writer.facets(halves, 2);
    }
    writer.end();
  }

  std::string Path() const { return folder_.Path("sheet.xbsrf"); }

 private:
  support::TempFolder folder_;
};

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

void ReadWithReader(const std::string& path, Counter& counter) {
  FileInputStream file(Wide(path), File::kShareRead);
  ExtensibleBinarySurfaceReader reader;
  reader.setStream(&counter);
  reader.read(&file);
}

FacetWithNormals Record(const Vertex& a, const Vertex& b, const Vertex& c) {
  Vertex normal = cross(b - a, c - a);
  normal = normal * (1 / std::sqrt(dot(normal, normal)));
  return {{{normal, a}, {normal, b}, {normal, c}}};
}

void ReadBare(const std::string& path, Counter& counter) {
  const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
  constexpr size_t kBlock = VertexMerger::kMaximumFacets;
  const auto payload = std::make_unique_for_overwrite<std::byte[]>(kBlock * 48);
  const auto records = std::make_unique_for_overwrite<FacetWithNormals[]>(kBlock);
  const auto* counts = reinterpret_cast<const uint32_t*>(payload.get());
  uint32_t header[2];
  while (std::fread(header, 8, 1, file.get()) &&
         std::fread(payload.get(), header[1], 1, file.get())) {
    if (xbsrf::Tag{header[0]} == xbsrf::Tag::Facets) {
      const auto* facets = reinterpret_cast<const Facet*>(counts + 1);
      for (uint32_t i = 0; i < counts[0]; ++i)
        records[i] = Record(facets[i][0], facets[i][1], facets[i][2]);
      counter.facetsWithNormals(records.get(), counts[0]);
    } else if (xbsrf::Tag{header[0]} == xbsrf::Tag::IndexedFacets) {
      const auto* v = reinterpret_cast<const Vertex*>(counts + 2);
      const auto* triples = reinterpret_cast<const IndexTriple*>(v + counts[0]);
      for (uint32_t i = 0; i < counts[1]; ++i)
        records[i] = Record(v[triples[i][0]], v[triples[i][1]], v[triples[i][2]]);
      counter.facetsWithNormals(records.get(), counts[1]);
    }
  }
}

void Measure(benchmark::State& state, void (*read)(const std::string&, Counter&), bool compressed) {
  const Sheet sheet(compressed, state.range());
  for (auto _ : state) {
    Counter counter;
    read(sheet.Path(), counter);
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
      ratios.push_back({tag + ", " + count + " facets: reader / bare loop", reader + "/" + count,
                        bare + "/" + count, 2});
    }
    ratios.push_back({tag + ": ten times the facets", reader + "/1000000", reader + "/100000", 13});
  }
  bench::RunAndCompare(argc, argv, ratios);
}
