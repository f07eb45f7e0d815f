#pragma once

#include <cstdint>
#include <initializer_list>
#include <list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "geometry/io/ExtensibleBinarySurfaceFormat.h"
#include "geometry/io/FacetStream.h"
#include "geometry/io/VertexMerger.h"
#include "utility/MemoryManager.h"
#include "utility/SafePointer.h"
#include "utility/Time.h"
#include "utility/io/OutputStream.h"
#include "utility/math/NURBSCurve.h"

namespace Vexal {

// Writes one xbsrf stream. Facets are gathered into large blocks; all else goes out as it comes.
// A short write gives false, and the exceptions of the output pass through.
class ExtensibleBinarySurfaceWriter : public FacetStream, public ColorFacetStream {
 public:
  // The output is neither owned nor closed.
  explicit ExtensibleBinarySurfaceWriter(OutputStream* output) : output_(output) {}

  bool begin() override;
  bool group(uint32_t id) override;
  bool faceId(uint32_t id) override;
  bool indexedFacets(const Vertex* vertices, uint32_t vertexCount, const IndexTriple* triples,
                     uint64_t count) override;
  bool facets(const Facet* facets, uint64_t count) override;
  bool facetsWithNormals(const FacetWithNormals* facets, uint64_t count) override;
  bool doubleFacetsWithNormals(const DoubleFacetWithNormals* facets, uint64_t count) override;
  bool colorFacets(const ColorFacet* facets, uint64_t count) override;
  bool doubleColorFacets(const DoubleColorFacet* facets, uint64_t count) override;
  // Stops at a curve without control points. Curves overtake the facets that are still gathered.
  bool writeCurves(const NURBSCurve* curves, uint32_t count);
  bool end() override;
  bool unused2() override { return true; }

  uint64_t getFacetsWritten() const { return facetsWritten_; }

  // Settings, to be made before `begin`.
  xbsrf::Unit unit = xbsrf::Unit::None;
  uint32_t subformat = 0;
  uint32_t subformatVersion = 0;
  std::string writer;
  std::string user;
  std::string source;
  bool compressedFacets = true;    // blocks of merged vertices rather than of plain facets
  bool groupByColor = false;       // a facet's colour is its group
  uint32_t bufferRequest = 16384;  // facets to a block
  double mergeTolerance = 0;
  bool writeDateTime = false;
  bool closed = false;
  Time time;                       // 0 is the moment of writing
  bool groupZeroIsCurrent = true;  // a first `group(0)` writes nothing
  std::list<std::string> headerLines;
  std::list<std::string> comments;

 private:
  template <class Record>
  bool gather(const Record* records, uint64_t count);
  bool flushFacets();
  bool writeHeader();
  bool writeGroup(uint32_t id);
  bool writeText(xbsrf::Tag tag, std::string_view text);
  bool writeIndexed(std::span<const Vertex> vertices, std::span<const IndexTriple> triples);
  bool writeBlock(xbsrf::Tag tag, std::initializer_list<uint64_t> fields,
                  std::initializer_list<std::span<const std::byte>> arrays = {});
  bool writeBytes(const void* bytes, uint64_t count);

  SafePointer<OutputStream> output_;
  bool begun_ = false;
  HeapBuffer<Facet> buffer_;
  size_t buffered_ = 0;
  uint64_t facetsWritten_ = 0;
  std::optional<uint32_t> writtenGroup_;
  std::optional<uint32_t> writtenFace_;
  VertexMerger merger_;
};

}  // namespace Vexal
