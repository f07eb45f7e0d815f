/*
 * Writes a model as a sequence of tagged, padded blocks. The facet methods pass through gather,
 * which strips each record to float positions and fills buffer_; flushFacets turns that buffer
 * into one block, merged or plain. Group, face, text and indexed blocks flush first, because a
 * block applies to what follows it and must not overtake earlier facets. Everything ends in
 * writeBlock, and a false from the output travels back up to the caller. A caller begins, sends
 * its facets and then calls end, which flushes the last partly filled buffer.
 */
#include "geometry/io/ExtensibleBinarySurfaceWriter.h"

#include <algorithm>
#include <vector>

#include "utility/Assert.h"
#include "utility/Format.h"

namespace Vexal {
namespace {

using xbsrf::Tag;

constexpr uint32_t kSmallestCapacity = 128;
// The widest lead is that of a curve, with its reserved word and two counts. A block with more
// fields needs a larger value, or the copy in writeBlock overruns the lead array.
constexpr size_t kMostFields = 3;

// Gives a view, not a copy, so the array must stay alive and unchanged until the write is done.
template <class Array>
std::span<const std::byte> bytesOf(const Array& array) {
  return std::as_bytes(std::span(array));
}

Facet positionsOf(const Facet& facet) { return facet; }

// Drops whatever else a corner holds and rounds its position to float. The overloads let gather
// treat each record type alike.
template <class T>
Facet positionsOf(const std::array<Corner<T>, 3>& corners) {
  return {convert<float>(corners[0].position), convert<float>(corners[1].position),
          convert<float>(corners[2].position)};
}

// Picks the overload for records that wrap their corners, and in gather compiles the grouping code
// only for those.
template <class Record>
concept Colored = requires(Record record) {
  record.color;
};

Facet positionsOf(const Colored auto& facet) { return positionsOf(facet.corners); }

}  // namespace

bool ExtensibleBinarySurfaceWriter::begin() {
  // Calling end does not clear begun_, so a writer serves one stream and a second begin gives
  // false.
  if (begun_) return false;
  const uint32_t capacity = std::max(bufferRequest, kSmallestCapacity);
  // A compressed block is further held to the merger's own maximum, since flushFacets hands it the
  // whole buffer at once.
  buffer_.resize(compressedFacets ? std::min(capacity, VertexMerger::kMaximumFacets) : capacity);
  begun_ = true;
  writtenGroup_.reset();
  writtenFace_.reset();
  return writeHeader();
}

bool ExtensibleBinarySurfaceWriter::group(uint32_t id) { return writeGroup(id); }

bool ExtensibleBinarySurfaceWriter::faceId(uint32_t id) {
  // An empty optional equals no id, so the first face is written even when its id is 0.
  if (writtenFace_ == id) return true;
  if (!flushFacets() || !writeBlock(Tag::FaceId, {id})) return false;
  writtenFace_ = id;
  return true;
}

bool ExtensibleBinarySurfaceWriter::indexedFacets(const Vertex* vertices, uint32_t vertexCount,
                                                  const IndexTriple* triples, uint64_t count) {
  if (!begun_) return false;
  if (count == 0) return true;
  // These facets bypass the buffer, so the gathered ones go out first to keep the order.
  if (!flushFacets() || !writeIndexed({vertices, vertexCount}, {triples, count})) return false;
  facetsWritten_ += count;
  return true;
}

template <class Record>
bool ExtensibleBinarySurfaceWriter::gather(const Record* records, uint64_t count) {
  if (!begun_) return false;
  for (const Record& record : std::span(records, count)) {
    if constexpr (Colored<Record>) {
      if (groupByColor && record.color != writtenGroup_.value_or(0) && !writeGroup(record.color))
        return false;
    }
    // Flushes only when another facet needs room. With a capacity of 128, 300 facets give two
    // blocks of 128 and leave 44 for a later flush.
    if (buffered_ == buffer_.size() && !flushFacets()) return false;
    buffer_.data()[buffered_++] = positionsOf(record);
  }
  return true;
}

bool ExtensibleBinarySurfaceWriter::facets(const Facet* facets, uint64_t count) {
  return gather(facets, count);
}

bool ExtensibleBinarySurfaceWriter::facetsWithNormals(const FacetWithNormals* facets,
                                                      uint64_t count) {
  return gather(facets, count);
}

bool ExtensibleBinarySurfaceWriter::doubleFacetsWithNormals(const DoubleFacetWithNormals* facets,
                                                            uint64_t count) {
  return gather(facets, count);
}

bool ExtensibleBinarySurfaceWriter::colorFacets(const ColorFacet* facets, uint64_t count) {
  return gather(facets, count);
}

bool ExtensibleBinarySurfaceWriter::doubleColorFacets(const DoubleColorFacet* facets,
                                                      uint64_t count) {
  return gather(facets, count);
}

bool ExtensibleBinarySurfaceWriter::writeCurves(const NURBSCurve* curves, uint32_t count) {
  constexpr uint32_t kReserved = 0;
  // Stops at the first failure; the curves before it have already been written.
  return std::all_of(curves, curves + count, [&](const NURBSCurve& curve) {
    const auto& [points, knots] = curve;
    return !points.empty() && writeBlock(Tag::Curve, {kReserved, points.size(), knots.size()},
                                         {bytesOf(points), bytesOf(knots)});
  });
}

bool ExtensibleBinarySurfaceWriter::end() {
  if (!flushFacets() || !writeBlock(Tag::End, {}) || !begun_) return false;
  merger_ = {};
  return true;
}

bool ExtensibleBinarySurfaceWriter::flushFacets() {
  if (buffered_ == 0) return true;
  const std::span<const Facet> gathered(buffer_.data(), buffered_);
  if (compressedFacets) {
    merger_.merge(gathered, mergeTolerance);
    if (!writeIndexed(merger_.getVertices(), merger_.getTriples())) return false;
  } else if (!writeBlock(Tag::Facets, {gathered.size()}, {bytesOf(gathered)})) {
    return false;
  }
  // Reached only after a successful write, so after a failure the facets stay gathered and
  // uncounted.
  facetsWritten_ += buffered_;
  buffered_ = 0;
  return true;
}

bool ExtensibleBinarySurfaceWriter::writeHeader() {
  // The reader insists on the namespace as the opening text, so it must stay first.
  std::vector<std::string> lines{std::string(xbsrf::kNamespace), "VERSION=1"};
  if (unit == xbsrf::Unit::Millimetres) lines.push_back("UNIT=MM");
  if (unit == xbsrf::Unit::Inches) lines.push_back("UNIT=IN");
  if (!writer.empty()) lines.push_back(Format("WRITER=%1", writer));
  lines.push_back(Format("SUBFORMAT=%1", subformat));
  lines.push_back(Format("SUBFORMAT_VERSION=%1", subformatVersion));
  if (!user.empty()) lines.push_back(Format("USER=%1", user));
  if (!source.empty()) lines.push_back(Format("SOURCE=%1", source));
  if (writeDateTime) {
    const Time moment = time.getMicroseconds() == 0 ? Time::now() : time;
    lines.push_back(Format("DATETIME=%1", moment.toString()));
  }
  lines.push_back(Format("CLOSED=%1", closed ? "TRUE" : "FALSE"));
  // The caller's lines come last, so where a reader lets the later line win, SCALE=2 here
  // overrides the scale implied by UNIT.
  lines.insert(lines.end(), headerLines.begin(), headerLines.end());

  return std::ranges::all_of(lines, [&](auto& line) { return writeText(Tag::Text, line); }) &&
         std::ranges::all_of(comments, [&](auto& text) { return writeText(Tag::Comment, text); });
}

bool ExtensibleBinarySurfaceWriter::writeGroup(uint32_t id) {
  // Before any group block, only id 0 can count as current, and only if groupZeroIsCurrent says
  // so. Otherwise the id is compared with the last one written.
  if (writtenGroup_ ? *writtenGroup_ == id : groupZeroIsCurrent && id == 0) return true;
  if (!flushFacets() || !writeBlock(Tag::Group, {id})) return false;
  writtenGroup_ = id;
  return true;
}

bool ExtensibleBinarySurfaceWriter::writeText(Tag tag, std::string_view text) {
  return flushFacets() && writeBlock(tag, {text.size()}, {bytesOf(text)});
}

bool ExtensibleBinarySurfaceWriter::writeIndexed(std::span<const Vertex> vertices,
                                                 std::span<const IndexTriple> triples) {
  return writeBlock(Tag::IndexedFacets, {vertices.size(), triples.size()},
                    {bytesOf(vertices), bytesOf(triples)});
}

// The header with the 32-bit fields in one write, each array in one more, then the padding. A
// payload too large for the size field is refused before anything is written.
bool ExtensibleBinarySurfaceWriter::writeBlock(
    Tag tag, std::initializer_list<uint64_t> fields,
    std::initializer_list<std::span<const std::byte>> arrays) {
  // The size covers fields, arrays and padding but not the tag and size words. The text UNIT=MM
  // takes 4 + 7 = 11 bytes and one of padding, so 12 is stored.
  uint64_t size = fields.size() * sizeof(uint32_t);
  for (const auto array : arrays) size += array.size();
  const uint64_t padding = xbsrf::paddingAfter(size);
  size += padding;
  if (size > UINT32_MAX) return false;
  VEXAL_CHECK_AT(size % sizeof(uint32_t) == 0, "block.lead.size % sizeof(uint32) == 0",
                 "geometry/geometry/io/ExtensibleBinarySurfaceWriter", 879);

  uint32_t lead[2 + kMostFields] = {static_cast<uint32_t>(tag), static_cast<uint32_t>(size)};
  // Narrows the fields to 32 bits. Counts fit, because each counted item takes at least a byte and
  // the total has passed the size check.
  std::ranges::copy(fields, lead + 2);
  if (!writeBytes(lead, (2 + fields.size()) * sizeof(uint32_t))) return false;
  for (const auto array : arrays) {
    if (!writeBytes(array.data(), array.size())) return false;
  }
  constexpr uint32_t kZeros = 0;
  return writeBytes(&kZeros, padding);
}

bool ExtensibleBinarySurfaceWriter::writeBytes(const void* bytes, uint64_t count) {
  // Nothing is asked of the output for an empty array or zero padding.
  return count == 0 || output_->write(bytes, count) == count;
}

}  // namespace Vexal
