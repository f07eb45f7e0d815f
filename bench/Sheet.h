#pragma once

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <tuple>

#include "geometry/io/ExtensibleBinarySurfaceWriter.h"
#include "support/TempFolder.h"
#include "utility/io/FileOutputStream.h"

namespace bench {

inline constexpr int64_t kBlockFacets = Vexal::VertexMerger::kMaximumFacets;

inline std::wstring Wide(const std::string& path) { return support::PathFromUtf8(path).wstring(); }

// A model file that holds a wavy sheet in group 1. Its faces count from 0 and are a block each.
class Sheet {
 public:
  Sheet(bool compressed, int64_t facets, int64_t facetsPerFace = kBlockFacets) {
    Vexal::FileOutputStream file(Wide(Path()), Vexal::File::kCreateAlways);
    Vexal::ExtensibleBinarySurfaceWriter writer(&file);
    writer.compressedFacets = compressed;
    writer.begin();
    writer.group(1);
    const auto at = [](float x, float y) {
      return Vexal::Vertex{x, y, std::sin(x / 9) * std::cos(y / 7)};
    };
    for (int64_t cell = 0; cell < facets / 2; ++cell) {
      const auto x = static_cast<float>(cell % 500), y = static_cast<float>(cell / 500);
      const Vexal::Facet halves[] = {{at(x, y), at(x + 1, y), at(x, y + 1)},
                                     {at(x + 1, y), at(x + 1, y + 1), at(x, y + 1)}};
      writer.faceId(static_cast<uint32_t>(2 * cell / facetsPerFace));
      writer.facets(halves, 2);
    }
    writer.end();
  }

  const support::TempFolder& Folder() const { return folder_; }
  std::string Path() const { return folder_.Path(kName); }

  // The least that reading can cost: a loop that trusts the file. For each block of facets it calls
  // `onBlock(count, facetAt)`, where `facetAt(i)` refers to the three corners of a facet.
  void ReadBare(const auto& onBlock) const {
    using namespace Vexal;
    const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(Path().c_str(), "rb"), std::fclose);
    const auto payload = std::make_unique_for_overwrite<std::byte[]>(kBlockFacets * 48);
    const auto* counts = reinterpret_cast<const uint32_t*>(payload.get());
    uint32_t header[2];
    while (std::fread(header, 8, 1, file.get()) &&
           std::fread(payload.get(), header[1], 1, file.get())) {
      if (xbsrf::Tag{header[0]} == xbsrf::Tag::Facets) {
        const auto* facets = reinterpret_cast<const Facet*>(counts + 1);
        onBlock(counts[0],
                [=](uint32_t i) { return std::tie(facets[i][0], facets[i][1], facets[i][2]); });
      } else if (xbsrf::Tag{header[0]} == xbsrf::Tag::IndexedFacets) {
        const auto* v = reinterpret_cast<const Vertex*>(counts + 2);
        const auto* triples = reinterpret_cast<const IndexTriple*>(v + counts[0]);
        onBlock(counts[1], [=](uint32_t i) {
          return std::tie(v[triples[i][0]], v[triples[i][1]], v[triples[i][2]]);
        });
      }
    }
  }

  static constexpr const char* kName = "sheet.xbsrf";

 private:
  support::TempFolder folder_;
};

}  // namespace bench
