#include <gmock/gmock.h>

#include <random>
#include <set>

#include "LargestAllocation.h"
#include "Recorder.h"
#include "geometry/io/ExtensibleBinarySurfaceReader.h"
#include "support/Blocks.h"
#include "support/MemoryStreams.h"

namespace {

using namespace blocks;
using namespace Vexal;
using testing::ElementsAre;
using testing::FieldsAre;

struct Reading {
  Reading() {
    reader.setStream(&got);
    reader.readSurfaces = true;
  }
  bool Read(const std::string& bytes) {
    support::MemoryInput input(bytes);
    return reader.read(&input);
  }

  Recorder got;
  ExtensibleBinarySurfaceReader reader;
};

constexpr uint32_t kMost = 1 << 20;

const std::string kCorners = F32({1, 2, 3, 1, 4, 3, 1, 2, 7});
const std::string kFact = Block("FACT", U32({1}) + kCorners);
const std::string kNfct =
    Block("NFCT", U32({1}) + F32({1, 2, 3, 9, 9, 9, 1, 4, 3, 8, 8, 8, 1, 2, 7, 6, 6, 6}));
const std::string kCfac = Block("CFAC", U32({3, 1}) + kCorners + U16({0, 1, 2, 0}));
const std::string kCurve = Block("NCUR", U32({77, 2, 1}) + F64({1, 2, 3, 4, 5, 6, 7, 8, 0.5}));
const std::string kSurfaceHead = U32({1, 2, 1, 2}) + F64({4, 3, -1, 1}) + U32({2});
const std::string kSurfaceBody = F64({1, 2, 3, 4, 5, 6, 7, 8}) + F64({0.1}) + F64({0.2, 0.3}) +
                                 U32({1, 2}) + F64({1, 2, 3, 0, 1}) + U32({1, 0}) + F64({4, 5, 6});
const std::string kNsrf = Block("NSRF", kSurfaceHead + kSurfaceBody + "extra");

std::string Nsrp(uint32_t flags, uint32_t first, uint32_t last) {
  return Block("NSRP", kSurfaceHead + U32({flags, 2}) + kSurfaceBody + U32({0, 1, first, last}));
}

const std::vector<std::string> kEveryBlock = {kOpening,
                                              Text("VERSION=1"),
                                              Text("SUBFORMAT=2"),
                                              Text("SUBFORMAT_VERSION=007"),
                                              Text("CLOSED=TRUE"),
                                              Text("unit=a=b"),
                                              Text(""),
                                              Text("UNIT=FEET", "COMT"),
                                              Block("GRUP", U32({5})),
                                              Block("FCID", U32({6})),
                                              Block("TNEB", U32({7})),
                                              kFact,
                                              kNfct,
                                              kCfac,
                                              Block("TNEE"),
                                              Block("FSTP", "ten bytes."),
                                              Block("WHAT", "odd"),
                                              kCurve,
                                              kNsrf,
                                              Nsrp(3, 1, 1),
                                              Block("COLR", F32({1, 2, 3, 4})),
                                              Block("MATR", Zeros(64) + F32({17}))};

std::string WholeFile() {
  std::string file;
  for (const std::string& block : kEveryBlock) file += block;
  return file;
}

TEST(Reader, DeliversEveryKindOfBlockInFileOrder) {
  Reading r;
  ASSERT_TRUE(r.Read(WholeFile() + "ENDM" + U32({100}) + "not looked at"));
  EXPECT_EQ(r.got.calls,
            "begin, subformat 2, version 7, group 5, face 6, open 7, facets 1, facets 1, facets 1, "
            "close, curve, surface, surface, end");
  EXPECT_THAT(r.got.received,
              testing::Each(WithNormal({1, 0, 0}, {{{1, 2, 3}, {1, 4, 3}, {1, 2, 7}}})));
  EXPECT_THAT(r.got.curves, ElementsAre(NURBSCurve({{1, 2, 3, 4}, {5, 6, 7, 8}}, {0.5})));

  const auto& seen = r.reader.getContents();
  EXPECT_THAT(seen.headerLines, ElementsAre("VERSION=1", "SUBFORMAT=2", "SUBFORMAT_VERSION=007",
                                            "CLOSED=TRUE", "unit=a=b", ""));
  EXPECT_THAT(seen.comments, ElementsAre("UNIT=FEET"));
  EXPECT_TRUE(seen.closed);
  EXPECT_THAT(seen.color, ElementsAre(1, 2, 3, 4));
  EXPECT_EQ(seen.material[16], 17);
  EXPECT_EQ(seen.curves, r.got.curves);
}

TEST(Reader, KeepsSurfacesWithTheirTrimCurvesAndLoops) {
  Reading r;
  ASSERT_TRUE(r.Read(kOpening + Text("UNIT=IN") + kNsrf + Nsrp(3, 1, 1) + Nsrp(2, 0, 0)));
  ASSERT_EQ(r.got.surfaces.size(), 3u);
  for (const TrimmedNURBSSurface* surface : r.got.surfaces) {
    EXPECT_EQ(std::pair(surface->nu, surface->nv), std::pair(1u, 2u));
    EXPECT_THAT(surface->getPoint(0, 1), FieldsAre(5, 6, 7, 8));
    EXPECT_THAT(surface->uKnots, ElementsAre(0.1));
    EXPECT_THAT(surface->vKnots, ElementsAre(0.2, 0.3));
    EXPECT_THAT(surface->uRange, FieldsAre(3, 4));
    EXPECT_THAT(surface->vRange, FieldsAre(-1, 1));
    EXPECT_THAT(surface->trimCurves,
                ElementsAre(NURBSCurve2D{{{1, 2, 3}}, {0, 1}}, NURBSCurve2D{{{4, 5, 6}}, {}}));
    EXPECT_EQ(surface->reversed, surface == r.got.surfaces[1]);
  }
  EXPECT_THAT(r.got.surfaces[0]->loops, ElementsAre());
  EXPECT_THAT(r.got.surfaces[1]->loops, ElementsAre(FieldsAre(0, 1), FieldsAre(1, 1)));
}

TEST(Reader, ScalesFacetsByTheLastUnitOrScaleButNotCurves) {
  for (const std::string& facet : {kFact, kNfct, kCfac}) {
    Reading r;
    ASSERT_TRUE(r.Read(kOpening + Text("UNIT=IN") + facet + kCurve + Text("SCALE=2") + facet +
                       Text("UNIT=MM") + facet));
    EXPECT_FLOAT_EQ(r.got.received.at(0)[0].position.z, 76.2f);
    EXPECT_THAT(r.got.received.at(1)[2].position, FieldsAre(2, 4, 14));
    EXPECT_THAT(r.got.received.at(2)[1].position, FieldsAre(1, 4, 3));
    EXPECT_EQ(r.got.curves.at(0).controlPoints[0].x, 1);
  }
}

TEST(Reader, PointsTheNormalOfAVanishingFacetUp) {
  for (const auto& [side, z] : {std::pair{0.f, 1}, {3e-5f, 1}, {4e-5f, -1}}) {
    Reading r;
    r.Read(kOpening + Block("FACT", U32({1}) + F32({0, 0, 0, 0, side, 0, side, 0, 0})));
    EXPECT_THAT(r.got.received.at(0)[0].normal, FieldsAre(0, 0, z)) << side;
  }
}

TEST(Reader, StopsAtAMalformedBlockWithoutDeliveringIt) {
  const std::string grid = Zeros(32) + U32({0}) + Zeros(32);
  for (const std::string& block :
       {Text("VERSION=2"),
        Text("UNIT=mm"),
        Text("SCALE=2 "),
        Text("SCALE="),
        Text("CLOSED=1"),
        Text("SUBFORMAT=-1"),
        Text("SUBFORMAT_VERSION=4294967296"),
        Text(std::string(kMost + 1, 'x')),
        Block("TEXT", U32({4}) + "abcd" + Zeros(4)),
        Block("COMT", U32({3}) + "abc"),
        Block("GRUP", U32({1, 2})),
        Block("FCID"),
        Block("TNEB", "12345"),
        Block("TNEE", U32({0})),
        Block("COLR", Zeros(20)),
        Block("MATR", Zeros(64)),
        Block("FACT"),
        Block("FACT", U32({2}) + kCorners),
        Block("FACT", U32({0x40000001}) + kCorners),  // 36 n wraps to 36 in 32 bits
        Block("NFCT", U32({1}) + kCorners),
        Block("CFAC", U32({3, 0}) + kCorners),
        Block("CFAC", U32({0, 1}) + Zeros(8)),
        Block("CFAC", U32({4, 1}) + Zeros(56)),
        Block("CFAC", U32({3, 1}) + kCorners + U16({0, 3, 2, 0})),
        Block("CFAC", U32({3, 1}) + kCorners + U16({0, 1})),
        Block("NCUR", U32({0, 0, 1}) + Zeros(8)),
        Block("NCUR", U32({0, 1, 0}) + Zeros(32)),
        Block("NCUR", U32({0, 1, 2}) + Zeros(40)),
        Block("NCUR", U32({0, 1, kMost + 1}) + Zeros(40 + 8 * kMost)),
        Block("NSRF", U32({0, 1, 0, 0}) + grid),
        Block("NSRF", U32({1, 0, 0, 0}) + grid),
        Block("NSRF", U32({1 << 16, 1 << 16, 0, 0}) + grid),
        Block("NSRF", U32({1, 1, 0, 0}) + Zeros(32) + U32({1}) + Zeros(32) + U32({0, 0})),
        Nsrp(0, 1, 0),
        Nsrp(0, 1, 2)}) {
    Reading r;
    EXPECT_FALSE(r.Read(kOpening + block + kEnd + Zeros(100)))
        << testing::PrintToString(block.substr(0, 40));
    EXPECT_EQ(r.got.calls, "begin");
  }
}

TEST(Reader, KnowsTheFormatByItsOpeningText) {
  for (const std::string& start : {std::string(), Text(kUri, "COMT"), Text(kUri + "s"), kEnd})
    EXPECT_FALSE(Reading().Read(start));
  EXPECT_TRUE(Reading().Read("TEXT" + U32({0, 66}) + kUri + Zeros(2) + kEnd));
}

TEST(Reader, SkipsSurplusBytesAndKindsThatAreSwitchedOff) {
  Reading r;
  EXPECT_TRUE(r.Read(kOpening + Block("FACT", U32({0}) + "surplus") + kCurve));
  r.reader.readFacets = r.reader.readCurves = r.reader.readSurfaces = false;
  std::string file = kOpening;
  for (const char* tag : {"FACT", "NFCT", "CFAC", "NCUR", "NSRF", "NSRP"})
    file += Block(tag, "bad");
  EXPECT_TRUE(r.Read(file));
  EXPECT_EQ(r.got.calls, "begin, facets 0, curve, end, begin, end");
}

TEST(Reader, HoldsAFileToTheExpectedSubformat) {
  const auto lines = [](const std::string& number, const std::string& version) {
    return Text("SUBFORMAT=" + number) + Text("SUBFORMAT_VERSION=" + version);
  };
  struct Case {
    std::string blocks;
    bool exact, accepted;
  };
  for (const auto& [content, exact, accepted] : {Case{lines("2", "4"), false, true},
                                                 {lines("2", "4"), true, false},
                                                 {lines("2", "5"), true, true},
                                                 {lines("2", "6") + kEnd, false, false},
                                                 {lines("3", "5") + kEnd, false, false},
                                                 {Text("SUBFORMAT=2"), false, false},
                                                 {Text("SUBFORMAT_VERSION=5"), false, false},
                                                 {kEnd, false, true}}) {
    Reading r;
    r.reader.setExpectedSubformat(2, 5);
    r.reader.exactVersion = exact;
    EXPECT_EQ(r.Read(kOpening + content), accepted) << testing::PrintToString(content);
  }
}

TEST(Reader, HeedsOnlyTheRefusalsThatCountButEveryException) {
  const std::set<std::string> heeded = {"begin", "subformat", "version", "facets", "end"};
  for (const char* call : {"begin", "subformat", "version", "facets", "end", "group", "face ",
                           "open", "close", "curve", "surface"}) {
    Reading refusing, raising;
    refusing.got.refuse = raising.got.raise = call;
    EXPECT_EQ(refusing.Read(WholeFile() + kEnd), !heeded.contains(call)) << call;
    if (raising.got.raise == "begin") {
      EXPECT_THROW(raising.Read(WholeFile() + kEnd), std::logic_error);
    } else {
      EXPECT_FALSE(raising.Read(WholeFile() + kEnd)) << call;
    }
  }
  Reading r;
  r.got.raise = "end";
  EXPECT_THROW(r.Read(kOpening), std::logic_error);
  r.reader.setStream(nullptr);
  EXPECT_FALSE(r.Read(kOpening));
}

TEST(Reader, AcceptsACutFileOnlyBetweenBlocks) {
  std::set<size_t> boundaries;
  size_t size = 0;
  for (const std::string& block : kEveryBlock) boundaries.insert(size += block.size());
  const std::string file = WholeFile();
  for (size_t length = 0; length <= size; ++length)
    EXPECT_EQ(Reading().Read(file.substr(0, length)), boundaries.contains(length)) << length;
}

TEST(Reader, EndsCleanlyWhereverTheLastArrayFallsInTheRing) {
  std::string points;
  for (int i = 0; i < 65536; ++i) points += F64({1. * i, 0, 0, 1});
  const std::string curve = Block("NCUR", U32({0, 65536, 4 * 65536}) + points + points);
  for (size_t filler = 65536 - 112; filler < 65536 - 104; ++filler) {
    Reading r;
    ASSERT_TRUE(r.Read(kOpening + Block("FSTP", Zeros(filler)) + curve)) << filler;
    EXPECT_EQ(r.got.curves.at(0).controlPoints.at(65535).x, 65535);
    EXPECT_EQ(r.got.curves.at(0).knots.at(4 * 50000), 50000);
  }
}

constexpr size_t kModestAllocation = 2 << 20;

TEST(Reader, AllocatesForTheBytesThatArriveNotForTheCountsClaimed) {
  const auto claim = [](const char* tag) { return tag + U32({0xFFFFFFFF}); };
  for (const std::string& block :
       {claim("FACT") + U32({100'000'000}), claim("NFCT") + U32({1 << 25}),
        claim("CFAC") + U32({3 << 25, 1 << 25}), claim("CFAC") + U32({1, 1 << 25}),
        claim("NCUR") + U32({0, kMost, kMost}), claim("NSRF") + U32({kMost, 100, 0, 0}),
        claim("NSRP") + U32({1, 1, 0, 0}) + Zeros(32) + U32({kMost, 0, kMost})}) {
    TakeLargestAllocation();
    EXPECT_FALSE(Reading().Read(kOpening + block + Zeros(100)));
    EXPECT_LT(TakeLargestAllocation(), kModestAllocation) << block.substr(0, 4);
  }
}

TEST(Reader, SurvivesMutatedFiles) {
  const std::string original = WholeFile();
  const uint32_t extremes[] = {0, 1, 0xFFFF, kMost, 1 << 25, 0x7FFFFFFF, 0xFFFFFFFF};
  std::mt19937 random(1);
  std::set<bool> outcomes;
  for (int round = 0; round < 10000; ++round) {
    std::string file = original;
    for (int edits = 1 + random() % 4; edits > 0; --edits) {
      const size_t at = random() % (file.size() - 4);
      if (random() % 2)
        file[at] = static_cast<char>(random());
      else
        file.replace(at, 4, U32({extremes[random() % std::size(extremes)]}));
    }
    TakeLargestAllocation();
    outcomes.insert(Reading().Read(file));
    ASSERT_LT(TakeLargestAllocation(), kModestAllocation) << round;
  }
  EXPECT_THAT(outcomes, ElementsAre(false, true));
}

}  // namespace
