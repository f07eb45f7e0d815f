#include <gmock/gmock.h>

#include <cmath>
#include <random>

#include "Recorder.h"
#include "geometry/io/ExtensibleBinarySurfaceReader.h"
#include "geometry/io/ExtensibleBinarySurfaceWriter.h"
#include "support/Blocks.h"
#include "support/MemoryStreams.h"
#include "utility/Exception.h"

namespace {

using namespace blocks;
using namespace Vexal;

struct Writing {
  void BeginAndForgetHeader() {
    ASSERT_TRUE(writer.begin());
    out.bytes.clear();
  }
  Recorder ReadBack() const {
    Recorder got;
    ExtensibleBinarySurfaceReader reader;
    reader.setStream(&got);
    support::MemoryInput input(out.bytes);
    EXPECT_TRUE(reader.read(&input));
    return got;
  }

  support::MemoryOutput out;
  ExtensibleBinarySurfaceWriter writer{&out};
};

const Facet kFacet{{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}};
const std::string kCorners = F32({1, 2, 3, 4, 5, 6, 7, 8, 9});
const std::string kFact = Block("FACT", U32({1}) + kCorners);
const IndexTriple kTriple{2, 0, 1};
const NURBSCurve kCurve({{1, 2, 3, 4}}, {5, 6});

TEST(Writer, WritesTheDefaultHeaderOnce) {
  Writing w;
  EXPECT_TRUE(w.writer.begin());
  EXPECT_FALSE(w.writer.begin());
  EXPECT_TRUE(w.writer.end());
  EXPECT_FALSE(w.writer.begin());
  EXPECT_EQ(w.out.bytes, kOpening + Text("VERSION=1") + Text("SUBFORMAT=0") +
                             Text("SUBFORMAT_VERSION=0") + Text("CLOSED=FALSE") + kEnd);
  EXPECT_EQ(w.out.bytes.size(), 192u);
}

TEST(Writer, WritesEverySettingInOrder) {
  Writing w;
  w.writer.unit = xbsrf::Unit::Inches;
  w.writer.subformat = 2;
  w.writer.subformatVersion = 4294967295;
  w.writer.writer = "w%1";
  w.writer.user = "u";
  w.writer.source = "s";
  w.writer.writeDateTime = w.writer.closed = true;
  w.writer.time = Time((32 * 86400LL + 3723) * 1'000'000);
  w.writer.headerLines = {"A=1", ""};
  w.writer.comments = {"note"};
  EXPECT_TRUE(w.writer.begin());
  EXPECT_EQ(w.out.bytes, kOpening + Text("VERSION=1") + Text("UNIT=IN") + Text("WRITER=w%1") +
                             Text("SUBFORMAT=2") + Text("SUBFORMAT_VERSION=4294967295") +
                             Text("USER=u") + Text("SOURCE=s") + Text("DATETIME=2-2-1601 1:02:03") +
                             Text("CLOSED=TRUE") + Text("A=1") + Text("") + Text("note", "COMT"));
}

TEST(Writer, MergesCornersIntoSortedVertices) {
  struct Case {
    std::vector<Facet> facets;
    double tolerance;
    std::string payload;
  };
  for (const auto& [facets, tolerance, payload] :
       {Case{{{{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}}, {{{1, 0, 0}, {1, 1, 0}, {0, 1, 0}}}},
             0,
             U32({4, 2}) + F32({0, 0, 0, 0, 1, 0, 1, 0, 0, 1, 1, 0}) + U16({0, 2, 1, 2, 3, 1})},
        {{Facet{}}, 0, U32({1, 1}) + Zeros(12 + 6 + 2)},
        // Measured from the vertex, not from the corner before, so a chain does not collapse.
        {{{{{0, 0, 1}, {0, 0, 0.5}, {0, 0, 0}}}},
         0.5,
         U32({2, 1}) + F32({0, 0, 0, 0, 0, 1}) + U16({1, 0, 0, 0})}}) {
    Writing w;
    w.writer.mergeTolerance = tolerance;
    w.BeginAndForgetHeader();
    EXPECT_TRUE(w.writer.facets(facets.data(), facets.size()) && w.writer.end());
    EXPECT_EQ(w.out.bytes, Block("CFAC", payload) + kEnd);
  }
}

TEST(Writer, NeverMergesNaNCornersAndStillMergesAllOthers) {
  std::mt19937 random(1);
  const float values[] = {0, 1, NAN};
  std::vector<Facet> facets(1000);
  size_t withNaN = 0;
  for (Facet& facet : facets) {
    for (Vertex& corner : facet) {
      corner = {values[random() % 3], values[random() % 3], values[random() % 3]};
      withNaN += corner != corner;
    }
  }
  for (const double tolerance : {0.0, 0.1}) {
    VertexMerger merger;
    merger.merge(facets, tolerance);
    EXPECT_EQ(merger.getVertices().size(), withNaN + 8);
  }
}

TEST(Writer, SplitsAMeshIntoBlocksThatReadBackExactly) {
  std::vector<Facet> facets;
  for (float i = 0; i < 16385; ++i) facets.push_back({{{-i, 0, 0}, {i, 1, 0}, {i, 0, 1}}});
  struct Case {
    bool compressed;
    uint32_t request;
    size_t count;
    const char* calls;
  };
  for (const auto& [compressed, request, count, calls] :
       {Case{true, 100'000, 16385, "0, facets 16384, facets 1, end"},
        {false, 100'000, 16385, "0, facets 16385, end"},
        {false, 100, 129, "0, facets 128, facets 1, end"}}) {
    Writing w;
    w.writer.compressedFacets = compressed;
    w.writer.bufferRequest = request;
    ASSERT_TRUE(w.writer.begin() && w.writer.facets(facets.data(), count) && w.writer.end());
    EXPECT_EQ(w.writer.getFacetsWritten(), count);
    const Recorder got = w.ReadBack();
    EXPECT_THAT(got.calls, testing::EndsWith(calls));
    for (size_t i = 0; i < 3 * count; ++i)
      ASSERT_EQ(got.received.at(i / 3)[i % 3].position, facets[i / 3][i % 3]) << i;
  }
}

TEST(Writer, WritesIdsWhenTheyChangeAndAfterTheFacetsBeforeThem) {
  Writing w;
  w.writer.compressedFacets = false;
  w.BeginAndForgetHeader();
  for (const uint32_t id : {0, 1, 1, 0}) EXPECT_TRUE(w.writer.group(id));
  for (const uint32_t id : {0, 0, 5})
    EXPECT_TRUE(w.writer.faceId(id) && w.writer.facets(&kFacet, 1));
  w.writer.group(2);
  EXPECT_EQ(w.out.bytes, Block("GRUP", U32({1})) + Block("GRUP", U32({0})) +
                             Block("FCID", U32({0})) +
                             Block("FACT", U32({2}) + kCorners + kCorners) +
                             Block("FCID", U32({5})) + kFact + Block("GRUP", U32({2})));

  Writing explicitZero;
  explicitZero.writer.groupZeroIsCurrent = false;
  explicitZero.writer.group(0);
  EXPECT_EQ(explicitZero.out.bytes, Block("GRUP", U32({0})));
}

TEST(Writer, KeepsOnlyPositionsAndGroupsByColourWhenAsked) {
  const ColorFacet red{7, WithNormal({-1, -1, -1}, kFacet)};
  DoubleColorFacet blue{9, {}};
  for (int i = 0; i < 3; ++i) blue.corners[i].position = convert<double>(kFacet[i]);
  const std::string two = kCorners + kCorners;
  for (const bool byColor : {false, true}) {
    Writing w;
    w.writer.compressedFacets = false;
    w.writer.groupByColor = byColor;
    w.BeginAndForgetHeader();
    EXPECT_TRUE(w.writer.colorFacets(&red, 1) && w.writer.facetsWithNormals(&red.corners, 1) &&
                w.writer.doubleColorFacets(&blue, 1) &&
                w.writer.doubleFacetsWithNormals(&blue.corners, 1) && w.writer.end());
    EXPECT_EQ(w.out.bytes, byColor
                               ? Block("GRUP", U32({7})) + Block("FACT", U32({2}) + two) +
                                     Block("GRUP", U32({9})) + Block("FACT", U32({2}) + two) + kEnd
                               : Block("FACT", U32({4}) + two + two) + kEnd);
  }
}

TEST(Writer, WritesCurvesAndIndexedFacetsAsTheyCome) {
  Writing w;
  w.writer.compressedFacets = false;
  w.BeginAndForgetHeader();
  w.writer.facets(&kFacet, 1);
  const NURBSCurve curves[] = {kCurve, {}, kCurve};
  EXPECT_FALSE(w.writer.writeCurves(curves, 3));
  EXPECT_TRUE(w.writer.indexedFacets(kFacet.data(), 3, &kTriple, 1));
  EXPECT_EQ(w.out.bytes, Block("NCUR", U32({0, 1, 2}) + F64({1, 2, 3, 4, 5, 6})) + kFact +
                             Block("CFAC", U32({3, 1}) + kCorners + U16({2, 0, 1, 0})));
}

TEST(Writer, RefusesFacetsBeforeItHasBegun) {
  Writing w;
  EXPECT_FALSE(w.writer.facets(&kFacet, 0));
  EXPECT_FALSE(w.writer.indexedFacets(kFacet.data(), 3, &kTriple, 1));
  EXPECT_FALSE(w.writer.end());
  EXPECT_EQ(w.out.bytes, kEnd);
  EXPECT_THROW(ExtensibleBinarySurfaceWriter(nullptr).begin(), NullPointerException);
}

TEST(Writer, ReportsAnOutputThatFillsUpAtAnyByte) {
  const auto writeAll = [](ExtensibleBinarySurfaceWriter& writer) {
    writer.comments = {"odd"};
    return writer.begin() && writer.facets(&kFacet, 1) && writer.group(1) && writer.faceId(1) &&
           writer.indexedFacets(kFacet.data(), 3, &kTriple, 1) && writer.writeCurves(&kCurve, 1) &&
           writer.end();
  };
  Writing whole;
  ASSERT_TRUE(writeAll(whole.writer));
  for (size_t capacity = 0; capacity < whole.out.bytes.size(); ++capacity) {
    Writing w;
    w.out.capacity = capacity;
    EXPECT_FALSE(writeAll(w.writer)) << capacity;
  }
}

}  // namespace
