#include "ImportFixture.h"
#include "import/zxiModelAssembler.h"
#include "import/zxiTessellationHelper.h"

namespace {

using namespace blocks;
using support::FailureOf;
using testing::ElementsAre;
using Texts = std::vector<std::string>;

const std::string kMismatch = "Triangle group faces don't match up with model group";
const std::string kByEntity = Subformat(1, 1);

std::string Summary(int untessellated, int failed) {
  return std::to_string(untessellated) +
         " surfaces did not have a tesselation provided. Of these, " + std::to_string(failed) +
         " could not be tesselated";
}

// A surface that was tessellated has its mesh at its own height.
Numbers CarriedHeights(const zxSurfArray& surfaces) {
  zxMeshArray meshes;
  for (const zxSurface& surface : surfaces) {
    if (surface.HasMesh()) meshes.AddMesh(surface.GetMesh());
  }
  return Heights(meshes);
}

class Assembler : public ImportFixture {
 protected:
  zxiSurfaceGroup Fill(const std::string& content, const zxiModelGroupRequest& request = {1, 10}) {
    zxiSurfaceGroup group;
    assembler.FillSurfaceGroup(Read(content), request, group);
    return group;
  }

  zxiModelAssembler assembler{0.01, &host.Reporter()};
};

TEST_F(Assembler, TakesTheFilesTrianglesWhereTheyFitAndTessellatesWhereNot) {
  const std::string faces = Group(1) + Face(5) + Square(1) + Face(6) + Square(2) + Square(3);
  const std::string fitting =
      Group(10) + Face(6) + Triangle(20) + Triangle(30) + Face(5) + Triangle(10);
  const std::string entities = Group(1) + Face(5) + Entity(7, Square(1)) + Entity(8, Square(2));
  const std::string ofEntities =
      Group(10) + Face(9) + Entity(8, Triangle(20)) + Face(4) + Entity(7, Triangle(10));
  struct Case {
    const char* name;
    std::string content;
    Numbers heights;
    Texts warnings = {};
    bool force = false;
  };
  for (const auto& [name, content, heights, warnings, force] : {
           Case{"by face", faces + fitting, {10, 20, 30}},
           {"no triangles", faces, {1, 2, 3}, {"Triangle group not found."}},
           {"a mesh too many", faces + fitting + Triangle(11), {1, 2, 3}, {kMismatch}},
           {"a face too many", faces + fitting + Face(7) + Triangle(0), {1, 2, 3}, {kMismatch}},
           {"two entities", faces + fitting + Entity(1, Triangle(0)), {1, 2, 3}, {kMismatch}},
           {"another face",
            Group(1) + Square(1) + Group(10) + Face(2) + Triangle(10),
            {1},
            {kMismatch}},
           {"forced", faces + fitting, {1, 2, 3}, {}, true},
           {"forced, still checked", faces + fitting + Triangle(11), {1, 2, 3}, {kMismatch}, true},
           {"by entity", kByEntity + entities + ofEntities, {10, 20}},
           {"by entity, forced", kByEntity + entities + ofEntities, {1, 2}, {Summary(2, 0)}, true},
           {"an entity left out",
            kByEntity + entities + Group(10) + Entity(8, Triangle(20)) + Entity(7, ""),
            {1, 20},
            {Summary(1, 0)}},
           {"version 0 is classic", Subformat(1, 0) + entities + ofEntities, {}, {kMismatch}},
           {"subformat 2 is classic", Subformat(2, 1) + entities + ofEntities, {}, {kMismatch}},
       }) {
    SCOPED_TRACE(name);
    assembler.SetForceTriangulation(force);
    EXPECT_EQ(CarriedHeights(Fill(content).surfaces), heights);
    EXPECT_EQ(host.warnings, warnings);
  }
}

TEST_F(Assembler, GivesAllTrianglesOfAnEntityToItsFirstSurface) {
  const zxiSurfaceGroup group = Fill(kByEntity + Group(1) + Entity(7, Square(1) + Square(2)) +
                                     Group(10) + Entity(7, Triangle(10) + Triangle(11)));
  EXPECT_THAT(CarriedHeights(group.surfaces), ElementsAre(10, 2));
  EXPECT_EQ(group.surfaces.GetSurface(0).GetMesh().GetTriangles().size(), 2u);
  EXPECT_THAT(host.warnings, ElementsAre(Summary(1, 0)));
}

TEST_F(Assembler, KeepsFaceIdsInStepAndSkipsAClassicFaceOfSeveralEntities) {
  const std::string content = Group(1) + Face(5) + Square(1) + Triangle(2) + Triangle(3) + Face(6) +
                              Square(4) + Entity(1, Triangle(5)) + Face(7) + Square(6);
  const zxiSurfaceGroup classic = Fill(content);
  EXPECT_THAT(Heights(classic.surfaces), ElementsAre(1, 6));
  EXPECT_THAT(classic.surfaceFaceIds, ElementsAre(5, 7));
  EXPECT_THAT(Heights(classic.meshes), ElementsAre(2, 3));
  EXPECT_THAT(classic.meshFaceIds, ElementsAre(5, 5));

  const zxiSurfaceGroup byEntity = Fill(kByEntity + content);
  EXPECT_THAT(byEntity.surfaceFaceIds, ElementsAre(5, 6, 7));
  EXPECT_THAT(byEntity.meshFaceIds, ElementsAre(5, 5, 6));
}

TEST_F(Assembler, CountsASurfaceWithoutAreaOnlyInAFileOfEntities) {
  const std::string content = Group(1) + Square(1, /*side=*/0) + Square(2);
  EXPECT_THROW(Fill(content, {1}), misc::zxException);

  const zxiSurfaceGroup group = Fill(kByEntity + content, {1});
  EXPECT_THAT(Heights(group.surfaces), ElementsAre(1, 2));
  EXPECT_THAT(CarriedHeights(group.surfaces), ElementsAre(2));
  EXPECT_THAT(host.warnings, ElementsAre(Summary(2, 1)));
}

TEST_F(Assembler, FailsOnlyForARequiredGroupOfAFileThatHasOthers) {
  EXPECT_TRUE(Fill("").IsEmpty());
  EXPECT_TRUE(Fill(Triangle(0), {.modelGroup = 1, .optional = true}).IsEmpty());
  EXPECT_EQ(FailureOf([&] { Fill(Triangle(0)); }), "Model group 1 not found.");
  EXPECT_THAT(host.errors, ElementsAre(support::HostError{1, "Model group 1 not found."}));
}

TEST_F(Assembler, JoinsTheCurvesOfEachGroupThatHasAny) {
  zxCurvArray curves;
  assembler.JoinGroupCurves(Read(Group(3) + Line(0, 1, 3) + Group(2) + Triangle(0) + Group(1) +
                                 Line(5, 6, 1) + Group(3) + Line(1, 4, 3)),
                            curves);
  ASSERT_EQ(curves.Size(), 2u);
  EXPECT_EQ(curves.GetCurve(0).GetStartPoint(), cadcam::zxPoint3d(0, 0, 3));
  EXPECT_EQ(curves.GetCurve(0).GetEndPoint(), cadcam::zxPoint3d(4, 0, 3));
  EXPECT_EQ(curves.GetCurve(1).GetEndPoint(), cadcam::zxPoint3d(6, 0, 1));
}

TEST_F(Assembler, MeshesThatSurfacesCarryComeBeforeNewOnes) {
  const zxiXbsrfModel model = Read(Square(1) + Square(2) + Square(3) + Triangle(10));
  const zxiXbsrfEntity& entity = *model.groups.begin()->faces.begin()->entities.begin();
  zxSurfArray surfaces;
  for (zxSurface surface : entity.surfaces) {
    if (surfaces.Size() != 1) surface.SetMesh(entity.meshes.GetMesh(0));
    surfaces.AddSurface(surface);
  }
  zxMeshArray meshes = entity.meshes;
  zxiTessellationHelper::TessellateSurfaceArray(surfaces, 0.01, meshes);
  EXPECT_THAT(Heights(meshes), ElementsAre(10, 10, 10, 2));
}

}  // namespace
