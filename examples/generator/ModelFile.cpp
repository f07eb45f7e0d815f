/*
 * Builds an xbsrf file in memory as a run of blocks, each a tag, the payload's size in bytes and
 * the payload. The public methods turn one item into a payload through Raw, and Block appends it
 * to bytes_. They return the object itself, so calls chain in file order; AddFaces, for instance,
 * puts a group and a face number ahead of the geometry. Bytes returns the finished file.
 */
#include "generator/ModelFile.h"

#include <ranges>

#include "geometry/io/ExtensibleBinarySurfaceFormat.h"

namespace shapes {
namespace {

// Values and arrays of them, one after another, as they lie in memory.
template <class T>
std::string Raw(const T& value) {
  // Only the elements are written, without their number, so callers put a Count ahead where a
  // reader needs it. Elements are copied as raw memory and must not hold pointers, which is why
  // trim curves are written one at a time.
  if constexpr (std::ranges::contiguous_range<T>) {
    return {reinterpret_cast<const char*>(value.data()), value.size() * sizeof(value[0])};
  } else {
    return {reinterpret_cast<const char*>(&value), sizeof(value)};
  }
}

// Two named parameters keep a call with a single value on the template above.
std::string Raw(const auto& first, const auto& second, const auto&... more) {
  return ((Raw(first) + Raw(second)) + ... + Raw(more));
}

uint32_t Count(const auto& items) { return static_cast<uint32_t>(items.size()); }

}  // namespace

ModelFile::ModelFile() { Header(Vexal::xbsrf::kNamespace).Header("VERSION=1"); }

ModelFile& ModelFile::Header(std::string_view line) {
  // Zeros pad the text to a multiple of four, while the count gives the unpadded length. The
  // unsigned negation yields the gap: "VERSION=1" has 9 characters, and -9 % 4 is 3.
  return Block("TEXT", Raw(Count(line), line, std::string(-line.size() % 4, '\0')));
}

ModelFile& ModelFile::Group(uint32_t id) { return Block("GRUP", Raw(id)); }
ModelFile& ModelFile::Face(uint32_t id) { return Block("FCID", Raw(id)); }

ModelFile& ModelFile::Add(const Surface& s) {
  // The flag is widened to four bytes. No count of control points is written, as it follows from
  // nu times nv.
  std::string payload = Raw(s.nu, s.nv, Count(s.uKnots), Count(s.vKnots), s.uRange, s.vRange,
                            Count(s.trimCurves), uint32_t{s.reversed}, Count(s.loops));
  payload += Raw(s.controlPoints, s.uKnots, s.vKnots);
  for (const auto& [points, knots] : s.trimCurves)
    payload += Raw(Count(points), Count(knots), points, knots);
  return Block("NSRP", payload + Raw(s.loops));
}

ModelFile& ModelFile::Add(const Curve& c) {
  constexpr uint32_t kReserved = 0;
  return Block("NCUR",
               Raw(kReserved, Count(c.controlPoints), Count(c.knots), c.controlPoints, c.knots));
}

ModelFile& ModelFile::Add(const Facets& facets) {
  return Block("FACT", Raw(Count(facets), facets));
}

ModelFile& ModelFile::AddFaces(const std::vector<Surface>& faces, uint32_t group,
                               uint32_t triangleGroup) {
  Group(group);
  for (uint32_t i = 0; i < faces.size(); ++i) Face(i + 1).Add(faces[i]);
  Group(triangleGroup);
  // The same numbers again, so that a face's triangles can be matched to its surface across the
  // two groups.
  for (uint32_t i = 0; i < faces.size(); ++i) Face(i + 1).Add(Triangulated(faces[i]));
  return *this;
}

// The end block goes onto a copy, so more can be added afterwards and Bytes called again.
std::string ModelFile::Bytes() const { return ModelFile(*this).Block("ENDM", "").bytes_; }

// The tag must have four characters, since no length is written for it. Group(1) adds 12 bytes:
// tag, size 4 and the id.
ModelFile& ModelFile::Block(std::string_view tag, const std::string& payload) {
  bytes_ += Raw(tag, Count(payload), payload);
  return *this;
}

}  // namespace shapes
