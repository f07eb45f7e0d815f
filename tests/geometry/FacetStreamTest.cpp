#include <gmock/gmock.h>

#include "Recorder.h"

namespace {

using namespace Vexal;

TEST(FacetStream, DerivesNormalsAndLeavesThatOfADegenerateFacetZero) {
  const Vertex vertices[] = {{0, 0, 0}, {0, 0, 2}, {4, 0, 0}, {8, 0, 0}};
  const IndexTriple triples[] = {{0, 1, 2}, {0, 2, 3}};
  const Facet facets[] = {{vertices[0], vertices[1], vertices[2]},
                          {vertices[0], vertices[2], vertices[3]}};
  Recorder plain, indexed;
  EXPECT_TRUE(plain.facets(facets, 2));
  EXPECT_TRUE(indexed.indexedFacets(vertices, 4, triples, 2));
  EXPECT_THAT(plain.received, testing::ElementsAre(WithNormal({0, 1, 0}, facets[0]),
                                                   WithNormal({0, 0, 0}, facets[1])));
  EXPECT_EQ(indexed.received, plain.received);
}

TEST(FacetStream, NarrowsDoublesInBatchesAndStopsAtARefusal) {
  std::vector<DoubleFacetWithNormals> facets(2500);
  facets.back()[1] = {{1, 2, 3}, {4, 5, 0.1}};
  Recorder got, refusing;
  EXPECT_TRUE(got.doubleFacetsWithNormals(facets.data(), facets.size()));
  EXPECT_EQ(got.calls, "facets 1024, facets 1024, facets 452");
  EXPECT_EQ(got.received.back()[1], (Corner<float>{{1, 2, 3}, {4, 5, 0.1f}}));

  refusing.refuse = "facets";
  EXPECT_FALSE(refusing.doubleFacetsWithNormals(facets.data(), facets.size()));
  EXPECT_EQ(refusing.calls, "facets 1024");
}

TEST(FacetStream, PassesIndexedFacetsOnInOneCallEvenWhenThereAreNone) {
  const Vertex vertex{};
  const std::vector<IndexTriple> triples(1025);
  Recorder got;
  EXPECT_TRUE(got.facets(nullptr, 0));
  for (const int count : {0, 1024, 1025}) got.indexedFacets(&vertex, 1, triples.data(), count);
  EXPECT_EQ(got.calls, "facets 0, facets 1024, facets 1025");
}

}  // namespace
