/*
 * Turns a stream of tagged blocks into calls on a receiver. Pass::run checks the opening text,
 * then hands one block at a time to readBlock, whose helpers take counts and arrays from
 * BlockInput and throw through require when something is malformed; run turns the throw into
 * false. Header lines set the scale in Contents, and a facet block uses the scale in force when it
 * is read, so UNIT or SCALE must come before the facets it is meant for. Curves and surfaces are
 * passed on unscaled.
 */
#include "geometry/io/ExtensibleBinarySurfaceReader.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "geometry/io/BlockInput.h"
#include "utility/Posix.h"

namespace Vexal {
namespace {

using xbsrf::BlockInput;
using xbsrf::require;
using xbsrf::Tag;

// The opening block is read with its size limit lifted, so this bound is what caps its text.
constexpr uint32_t kLongestOpeningText = 0x400;
constexpr uint32_t kLongestText = 0x100000;
constexpr uint32_t kMostFacets = 0x2000000;
constexpr uint32_t kMostNurbsItems = 0x100000;
constexpr size_t kInitialRecords = 2048;
constexpr double kMillimetresPerInch = 25.4;
// Compared with the squared length of the cross product, which is twice the facet's area: 1e-18
// means a length of 1e-9, or an area of 5e-10 after scaling.
constexpr double kSmallestSquaredNormal = 1e-18;
constexpr uint32_t kReversedFlag = 1;

// A facet of an NFCT block: each corner is followed by three values that are not used.
using PaddedFacet = std::array<Vertex, 6>;

// Corners lie kStride vertices apart: 1 for a plain facet (0, 1, 2), 2 for a padded one (0, 2, 4).
// Scaling and the cross product are done in double and rounded to float last. A facet too thin to
// have a direction keeps the normal 0, 0, 1, which avoids a division by zero.
template <size_t N>
void fillScaled(FacetWithNormals& record, const std::array<Vertex, N>& stored, double scale) {
  constexpr size_t kStride = N / 3;
  const auto p1 = convert<double>(stored[0]) * scale;
  const auto p2 = convert<double>(stored[kStride]) * scale;
  const auto p3 = convert<double>(stored[2 * kStride]) * scale;
  const auto n = cross(p2 - p1, p3 - p1);
  Vertex normal{0, 0, 1};
  if (const double squared = dot(n, n); squared >= kSmallestSquaredNormal) {
    const double length = std::sqrt(squared);
    normal = convert<float>(Vector3<double>{n.x / length, n.y / length, n.z / length});
  }
  record[0] = {normal, convert<float>(p1)};
  record[1] = {normal, convert<float>(p2)};
  record[2] = {normal, convert<float>(p3)};
}

// Turns a failed parse into the same exception as a malformed block, so that run ends the read.
template <class T>
T valid(const Validified<T>& parsed) {
  require(parsed.isValid());
  return parsed.getValue();
}

// The stored length leaves out the padding, which is read along with the text and then cut off: a
// length of 5 takes 8 bytes and returns 5.
std::string readText(BlockInput& input, uint32_t longest) {
  const uint32_t length = input.readCount(0, longest);
  std::string text;
  input.readArray(text, length + xbsrf::paddingAfter(length));
  text.resize(length);
  return text;
}

// The padded text must fill the block exactly; bytes left over make it malformed.
std::string readLine(BlockInput& input) {
  std::string line = readText(input, kLongestText);
  require(input.getRemaining() == 0);
  return line;
}

// Two counts, the control points, the knots.
template <class Curve>
Curve readCurve(BlockInput& input, uint32_t fewestKnots) {
  // Both counts precede both arrays. A curve block asks for at least one knot, a trim curve inside
  // a surface for none.
  const uint32_t points = input.readCount(1, kMostNurbsItems);
  const uint32_t knots = input.readCount(fewestKnots, kMostNurbsItems);
  Curve curve;
  input.readArray(curve.controlPoints, points);
  input.readArray(curve.knots, knots);
  return curve;
}

// The two ends may be stored in either order: 5, 2 becomes the range 2 to 5.
NURBSSurface::Range readRange(BlockInput& input) {
  const auto [one, other] = input.read<std::array<double, 2>>();
  return {std::min(one, other), std::max(one, other)};
}

TrimmedNURBSSurface readSurface(BlockInput& input, bool withLoops) {
  TrimmedNURBSSurface surface;
  surface.nu = input.readCount(1, kMostNurbsItems);
  surface.nv = input.readCount(1, kMostNurbsItems);
  const uint32_t uKnots = input.readCount(0, kMostNurbsItems);
  const uint32_t vKnots = input.readCount(0, kMostNurbsItems);
  surface.uRange = readRange(input);
  surface.vRange = readRange(input);
  const uint32_t trimCurves = input.readCount(0, kMostNurbsItems);
  uint32_t loops = 0;
  if (withLoops) {
    // Only the lowest bit of this word is looked at; the others are ignored.
    surface.reversed = input.read<uint32_t>() & kReversedFlag;
    loops = input.readCount(0, kMostNurbsItems);
  }

  // Widened before multiplying, because two counts of 0x100000 give 2^40, which would wrap to 0 in
  // 32 bits and get past the size check in readArray.
  input.readArray(surface.controlPoints, uint64_t{surface.nu} * surface.nv);
  input.readArray(surface.uKnots, uKnots);
  input.readArray(surface.vKnots, vKnots);
  for (uint32_t i = 0; i < trimCurves; ++i)
    surface.trimCurves.push_back(readCurve<NURBSCurve2D>(input, 0));
  input.readArray(surface.loops, loops);
  // A loop names its first and last trim curve, both inclusive. With 4 curves, 2 to 3 passes and 2
  // to 4 does not; without curves, no loop can pass.
  for (const auto& [first, last] : surface.loops) require(first <= last && last < trimCurves);
  return surface;
}

}  // namespace

// One `read`, with the work arrays that its blocks share. A block is delivered only once all of it
// has arrived.
class ExtensibleBinarySurfaceReader::Pass {
 public:
  Pass(ExtensibleBinarySurfaceReader& reader, InputStream* input)
      : reader_(reader), contents_(reader.contents_), receiver_(*reader.receiver_), input_(input) {
    records_.reserve(kInitialRecords);
  }

  bool run() {
    if (!receiver_.begin()) return false;
    try {
      readOpeningBlock();
      while (const std::optional<Tag> tag = input_.nextBlock()) {
        if (*tag == Tag::End) return receiver_.end();
        readBlock(*tag);
        // Moves to the next header whatever readBlock left unread, which is how unknown tags and
        // switched-off kinds are passed over.
        input_.skipRest();
      }
    } catch (...) {
      return false;
    }
    // Reached when the input ends between two blocks. If a subformat is expected, the header must
    // have named both it and its version.
    return receiver_.end() && (!expectsSubformat() || (subformatSeen_ && versionSeen_));
  }

 private:
  bool expectsSubformat() const { return reader_.expectedSubformat_ != 0; }

  // An empty input fails here too, since no tag compares unequal to Text. With the limit lifted,
  // skipRest must not follow; the next nextBlock sets a real limit again.
  void readOpeningBlock() {
    require(input_.nextBlock() == Tag::Text);
    input_.ignoreSize();
    require(readText(input_, kLongestOpeningText) == xbsrf::kNamespace);
  }

  void readBlock(Tag tag) {
    switch (tag) {
      case Tag::Text:
        readHeaderLine();
        break;
      case Tag::Comment:
        contents_.comments.push_back(readLine(input_));
        break;
      case Tag::Group:
        contents_.groupId = input_.readLast<uint32_t>();
        receiver_.group(contents_.groupId);
        break;
      case Tag::FaceId:
        contents_.faceId = input_.readLast<uint32_t>();
        receiver_.faceId(contents_.faceId);
        break;
      case Tag::EntityBegin:
        receiver_.entityBegin(input_.readLast<uint32_t>());
        break;
      case Tag::EntityEnd:
        require(input_.getRemaining() == 0);
        receiver_.entityEnd();
        break;
      case Tag::Facets:
        if (reader_.readFacets) readFacetBlock(facets_, UINT32_MAX);
        break;
      case Tag::NormalFacets:
        if (reader_.readFacets) readFacetBlock(paddedFacets_, kMostFacets);
        break;
      case Tag::IndexedFacets:
        if (reader_.readFacets) readIndexedBlock();
        break;
      case Tag::Curve:
        if (reader_.readCurves) readCurveBlock();
        break;
      case Tag::Surface:
      case Tag::SurfaceWithLoops:
        if (reader_.readSurfaces) readSurfaceBlock(tag == Tag::SurfaceWithLoops);
        break;
      // readLast demands the exact size: 16 bytes for the four floats of a colour, 68 for the 17
      // of a material.
      case Tag::Color:
        contents_.color = input_.readLast<decltype(contents_.color)>();
        break;
      case Tag::Material:
        contents_.material = input_.readLast<decltype(contents_.material)>();
        break;
      default:
        break;
    }
  }

  void readHeaderLine() {
    std::string line = readLine(input_);
    // Splits at the first equals sign, so SOURCE=a=b has the value a=b. A line without one is kept
    // but not interpreted.
    if (const size_t equals = line.find('='); equals != std::string::npos)
      interpret(line.substr(0, equals), line.substr(equals + 1));
    contents_.headerLines.push_back(std::move(line));
  }

  // Unknown keys have no effect. UNIT and SCALE write the same field and the later line wins:
  // UNIT=IN followed by SCALE=2 gives 2, not 50.8.
  void interpret(const std::string& key, const std::string& value) {
    if (key == "VERSION") {
      require(value == "1");
    } else if (key == "SUBFORMAT") {
      setSubformat(valid(Posix::parseUnsigned(value)));
    } else if (key == "SUBFORMAT_VERSION") {
      setSubformatVersion(valid(Posix::parseUnsigned(value)));
    } else if (key == "UNIT") {
      require(value == "MM" || value == "IN");
      contents_.unit = value == "MM" ? xbsrf::Unit::Millimetres : xbsrf::Unit::Inches;
      contents_.scale = value == "MM" ? 1.0 : kMillimetresPerInch;
    } else if (key == "SCALE") {
      contents_.scale = valid(Posix::parseDouble(value));
    } else if (key == "CLOSED") {
      require(value == "TRUE" || value == "FALSE");
      contents_.closed = value == "TRUE";
    }
  }

  // The number is recorded before it is checked, so Contents still shows it after a refusal. The
  // receiver is asked last and can refuse as well.
  void setSubformat(uint32_t number) {
    subformatSeen_ = true;
    contents_.subformat = number;
    if (expectsSubformat()) require(number == reader_.expectedSubformat_);
    require(receiver_.subformat(number));
  }

  void setSubformatVersion(uint32_t version) {
    versionSeen_ = true;
    contents_.subformatVersion = version;
    if (expectsSubformat()) {
      // With a maximum of 3, version 2 passes unless exactVersion is set.
      require(reader_.exactVersion ? version == reader_.maximumVersion_
                                   : version <= reader_.maximumVersion_);
    }
    require(receiver_.subformatVersion(version));
  }

  template <class Stored>
  void readFacetBlock(std::vector<Stored>& stored, uint32_t most) {
    input_.readArray(stored, input_.readCount(0, most));
    // Consumes the rest of the block before delivery, so that a block cut short never reaches the
    // receiver.
    input_.skipRest();
    records_.resize(stored.size());
    for (size_t i = 0; i < stored.size(); ++i) fillScaled(records_[i], stored[i], contents_.scale);
    // The records sit in an array that the next facet block overwrites, so the receiver must copy
    // what it wants to keep.
    require(receiver_.facetsWithNormals(records_.data(), records_.size()));
  }

  void readIndexedBlock() {
    const uint32_t vertexCount = input_.readCount(1, UINT32_MAX);
    const uint32_t facetCount = input_.readCount(1, kMostFacets);
    // Facets have three corners each, so more vertices than this could not all be used.
    // kMostFacets keeps the product at 100663296 or less, well within 32 bits.
    require(vertexCount <= 3 * facetCount);
    input_.readArray(vertices_, vertexCount);
    input_.readArray(triples_, facetCount);
    input_.skipRest();

    const auto scale = static_cast<float>(contents_.scale);
    for (Vertex& vertex : vertices_) vertex = vertex * scale;
    // Checked before delivery, so the receiver can index the vertices without testing each triple.
    for (const auto& [a, b, c] : triples_) require(std::max({a, b, c}) < vertexCount);
    require(receiver_.indexedFacets(vertices_.data(), vertexCount, triples_.data(), facetCount));
  }

  void readCurveBlock() {
    input_.read<uint32_t>();  // reserved
    auto curve = readCurve<NURBSCurve>(input_, 1);
    input_.skipRest();
    // A later curve can make this vector move its items, so the reference holds for the call only.
    receiver_.curve(contents_.curves.emplace_back(std::move(curve)));
  }

  void readSurfaceBlock(bool withLoops) {
    TrimmedNURBSSurface surface = readSurface(input_, withLoops);
    input_.skipRest();
    receiver_.surface(&contents_.surfaces.emplace_back(std::move(surface)));
  }

  const ExtensibleBinarySurfaceReader& reader_;
  Contents& contents_;
  ExtensibleBinarySurfaceStream& receiver_;
  BlockInput input_;
  bool subformatSeen_ = false;
  bool versionSeen_ = false;
  std::vector<Facet> facets_;
  std::vector<PaddedFacet> paddedFacets_;
  std::vector<Vertex> vertices_;
  std::vector<IndexTriple> triples_;
  std::vector<FacetWithNormals> records_;
};

// Since this clears exactVersion, a caller who wants an exact match must set the flag afterwards.
void ExtensibleBinarySurfaceReader::setExpectedSubformat(uint32_t subformat,
                                                         uint32_t maximumVersion) {
  expectedSubformat_ = subformat;
  maximumVersion_ = maximumVersion;
  exactVersion = false;
}

// The receiver is tested first because Pass dereferences it. Each call gets a fresh Pass, but
// Contents stays: a scale from one model applies to the next until its header sets another.
bool ExtensibleBinarySurfaceReader::read(InputStream* input) {
  return receiver_ && Pass(*this, input).run();
}

}  // namespace Vexal
