/*
 * Model files are put together from blocks and read through a job, and the heights of the surfaces
 * and meshes that come back tell which blocks were taken. Main and Other load a job and remember
 * the model; From then runs one of its methods and returns the heights. The tests cover which
 * groups belong to a model, when a file is read, and how the job's thickness and face groups
 * divide the faces into sets.
 */
#include <gmock/gmock.h>

#include "job/zxiModel.h"
#include "support/JobFixture.h"
#include "support/ModelBlocks.h"

namespace {

using namespace blocks;
using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;

// Faces 1 to 4, each a surface at the height of its id and a mesh ten above it.
std::string FourFaces() {
  // Group 10 repeats the faces of group 1 with triangles at the bare id, so a mesh's height names
  // both face and group: 12 is face 2 in group 1, and 2 is face 2 in group 10.
  std::string model = Group(1), triangles = Group(10);
  for (uint32_t id = 1; id <= 4; ++id) {
    model += Face(id) + Square(id) + Triangle(10.0f + id);
    triangles += Face(id) + Triangle(id);
  }
  return model + triangles;
}

class Model : public JobFixture {
 protected:
  // The content replaces the file "part.xbsrf", which the job names as its main model.
  zxiJob& LoadWith(const std::string& content, const std::string& rootMembers = "{}",
                   JobBuilder builder = JobBuilder()) {
    folder.Write("part.xbsrf", File(content));
    return Load(builder.SetRoot("surface", "part.xbsrf").MergeRoot(rootMembers));
  }

  const zxiModel& Main(const std::string& content, const std::string& rootMembers = "{}") {
    model_ = LoadWith(content, rootMembers).GetMainModel();
    return *model_;
  }

  const zxiModel& Other(const std::string& content, zxiModelType type) {
    folder.Write("other.xbsrf", File(content));
    // The main file has no content here, so the main model must not be asked for. LoadWith is
    // evaluated before PathOf, which needs the loaded job.
    model_ = LoadWith("", R"("thicknessgroups": [])").GetModel(PathOf("other.xbsrf"), type);
    return *model_;
  }

  pvPath PathOf(const char* name) { return Job().GetJobDirectory().join(pvPathText(name)); }

  // The heights of what an operation of the latest model appends.
  template <class Array = zxMeshArray>
  Numbers From(auto operation, const auto&... arguments) {
    Array out;
    (model_->*operation)(arguments..., out);
    return Heights(out);
  }

 private:
  // Set by Main and Other; From dereferences it, so one of them has to run first.
  const zxiModel* model_ = nullptr;
};

TEST_F(Model, TakesItsFixedGroupsFirstWithTheirTrianglesAndThenTheOthers) {
  // Heights equal group numbers. The fixed groups come first wherever they stand in the file, 1,
  // 0, 2, 3 for surfaces and 10, 20, 22, 23 for triangles; the others keep the file's order, 7
  // before 5.
  Main(Group(7) + Square(7) + Group(3) + Square(3) + Group(23) + Triangle(23) + Group(2) +
       Square(2) + Group(22) + Triangle(22) + Group(0) + Square(0) + Group(20) + Triangle(20) +
       Group(10) + Triangle(10) + Group(1) + Square(1) + Group(5) + Triangle(5));
  EXPECT_THAT(From<zxSurfArray>(&zxiModel::GetAllGroupSurfaces), ElementsAre(1, 0, 2, 3, 7));
  // Group 7 has only a surface, so its mesh is made from that. The surfaces of groups 0 to 3 add
  // none, as 20, 10, 22 and 23 hold their triangles.
  EXPECT_THAT(From(&zxiModel::GetAllGroupMeshes), ElementsAre(10, 20, 22, 23, 7, 5));
  EXPECT_THAT(From(&zxiModel::GetMachiningMeshes), ElementsAre(10));
  EXPECT_THAT(From<zxSurfArray>(&zxiModel::GetModelGroup3Surfaces), ElementsAre(3));
  EXPECT_THAT(host.warnings, IsEmpty());
}

TEST_F(Model, IsTessellatedAnewWhenTheJobForcesIt) {
  zxMeshArray meshes;
  LoadWith(Group(1) + Square(1) + Group(10) + Triangle(10), "{}",
           JobBuilder().Set("forceZentrixTriangulation", true))
      .GetMainModel()
      ->GetMachiningMeshes(meshes);
  EXPECT_THAT(Heights(meshes), ElementsAre(1));
}

TEST_F(Model, OtherThanTheMainOneNeedsNoMachiningGroupAndHasNoSets) {
  const std::string content = Triangle(1) + Group(7) + Square(7);
  EXPECT_FALSE(Other(content, zxiModelType::Stock).HasThicknessGroups());
  // As stock, the triangle before the first group and the surface in group 7 both count; read as
  // Machining below, the same content brings a warning.
  EXPECT_THAT(From(&zxiModel::GetMachiningMeshes), ElementsAre(1, 7));
  EXPECT_THAT(host.warnings, IsEmpty());

  Other(content, zxiModelType::Machining);
  EXPECT_THAT(host.warnings, ElementsAre("Triangle group not found."));
}

TEST_F(Model, ThatIsTheMainOneMustHaveSomethingToMachine) {
  // None of these has a surface or mesh in group 1: a surface in group 2, triangles in group 10
  // alone or a bare curve are not enough.
  for (const std::string& content :
       {std::string(), Group(2) + Square(0), Group(10) + Triangle(0), Group(1) + Line(0, 1, 0)}) {
    EXPECT_EQ(FailureOf([&] { Main(content); }), "Model is empty");
    EXPECT_THAT(host.errors, ElementsAre(HostError{1, "Model is empty"}));
    EXPECT_EQ(FailureOf([&] { Job().GetModel(PathOf("part.xbsrf"), zxiModelType::Stock); }),
              "Model is empty");
  }
}

TEST_F(Model, ThatTheJobDoesNotNameStaysEmptyWithAWarning) {
  Main(FourFaces(), R"("surface": null)");
  // The file exists, but the job's null hides it. That leaves an empty model and a warning, where
  // a file with nothing to machine would throw.
  EXPECT_THAT(From(&zxiModel::GetMachiningMeshes), IsEmpty());
  EXPECT_THAT(host.warnings, ElementsAre("No model specified in jobfile."));
}

TEST_F(Model, IsReadOnceButNotRememberedWhenThatFails) {
  zxiJob& job = LoadWith(FourFaces());
  const auto get = [&](const char* name) {
    return job.GetModel(PathOf(name), zxiModelType::Stock);
  };
  EXPECT_EQ(FailureOf([&] { get("late.xbsrf"); }), "Failed to read model file.");
  folder.Write("late.xbsrf", File(Triangle(0)));
  const zxiModel* late = get("late.xbsrf");
  const zxiModel* main = job.GetMainModel();
  EXPECT_THAT(get("part.xbsrf"), testing::Not(testing::AnyOf(main, late)));

  // Reading the emptied files again would not give these models, so equal pointers show that they
  // were kept. The first failure, when late.xbsrf did not exist, was not.
  folder.Write("late.xbsrf", "");
  folder.Write("part.xbsrf", "");
  EXPECT_EQ(get("late.xbsrf"), late);
  EXPECT_EQ(job.GetMainModel(), main);
}

TEST_F(Model, CutsThicknessSetsOutOfItsMachiningFaces) {
  // Of the two face groups called clamp only the first counts; its repeated 2 counts once and the
  // unknown 77 is ignored. The mesh at 99 is face 2 again, but in group 7, so no set takes it.
  const zxiModel& model = Main(FourFaces() + Group(7) + Face(2) + Triangle(99), R"(
      "thicknessgroups": [
        {"name": "clamp", "machineMode": 0, "clearance": 1, "radialClearance": 2},
        {"name": "thicknessSet_Model", "machineMode": 1, "axialClearance": 3},
        {"name": "lost", "machineMode": 0, "axialClearance": 4},
        {"name": "named", "machineMode": 2, "clearance": 5},
        {"name": "wall", "machineMode": 1, "clearance": 6, "radialClearance": 7}],
      "facegroups": [
        {"name": "clamp", "ids": [3, 2, 2, 77]}, {"name": "clamp", "ids": [1]},
        {"name": "wall", "ids": [3]}, {"name": "named", "ids": [2]}])");
  EXPECT_THAT(host.warnings, ElementsAre("Unable to find face ids for surface set lost"));

  ASSERT_EQ(model.CountAvoidSets(), 2u);
  // The order follows the model, not the ids, which are listed as 3, 2.
  EXPECT_THAT(From(&zxiModel::GetAvoidSetMeshes, 0), ElementsAre(12, 13, 2, 3));
  EXPECT_THAT(From(&zxiModel::GetAllAvoidSetMeshes), ElementsAre(12, 13, 2, 3));
  EXPECT_FALSE(model.IsAvoidSetEmpty(0));
  // Set 1 is "lost": without a face group it stays in the count, but empty.
  EXPECT_TRUE(model.IsAvoidSetEmpty(1));

  // Face 1 is listed, though by a group that no set uses, so it is not the model set's either.
  ASSERT_EQ(model.CountMachiningSets(), 2u);
  EXPECT_EQ(model.GetMachiningSetName(1), "wall");
  // The set thicknessSet_Model takes the faces that no face group lists; with 1, 2 and 3 listed,
  // that leaves face 4.
  EXPECT_THAT(From(&zxiModel::GetMachiningSetMeshes, 0), ElementsAre(14, 4));
  EXPECT_THAT(From(&zxiModel::GetMachiningMeshes), ElementsAre(14, 4, 13, 3));
  zxSurfArray surfaces;
  zxMeshArray meshes;
  // This gives surfaces in place of the group 10 meshes, so the meshes at 4 and 3 that
  // GetMachiningMeshes returned are absent.
  model.GetMachiningGeometry(surfaces, meshes);
  EXPECT_THAT(Heights(surfaces), ElementsAre(4, 3));
  EXPECT_THAT(Heights(meshes), ElementsAre(14, 13));

  // Mode 2 counts as neither avoided nor machined, so this set is reached by its name, in matching
  // case.
  EXPECT_THAT(From(&zxiModel::GetThicknessSetMeshes, "named"), ElementsAre(12, 2));
  EXPECT_THAT(From<zxSurfArray>(&zxiModel::GetThicknessSetSurfaces, "named"), ElementsAre(2));
  EXPECT_THAT(From(&zxiModel::GetThicknessSetMeshes, "Named"), IsEmpty());

  // Each clearance in the job has its own number. Sets are indexed per mode, so "wall", the fifth
  // entry, is machining set 1.
  EXPECT_THAT((Numbers{*model.GetAvoidSetClearance(0), *model.GetAvoidSetRadialClearance(0),
                       *model.GetMachiningSetAxialClearance(0), *model.GetAvoidSetAxialClearance(1),
                       *model.GetThicknessSetClearance("named"), *model.GetMachiningSetClearance(1),
                       *model.GetMachiningSetRadialClearance(1)}),
              ElementsAre(1, 2, 3, 4, 5, 6, 7));
  // The error names the absent clearance, and a set that does not exist, such as "Named", gives
  // the same kind of error.
  for (const auto& [missing, key] :
       {std::pair{model.GetAvoidSetAxialClearance(0), "axialClearance"},
        {model.GetMachiningSetRadialClearance(0), "radialClearance"},
        {model.GetThicknessSetClearance("Named"), "clearance"}}) {
    EXPECT_EQ(FailureOf([&] { missing.GetValue(); }), MissingText(key));
  }
}

TEST_F(Model, ReadsABadListOfGroupsAsEmptyWithoutAWord) {
  const std::string all = R"({"name": "thicknessSet_Model", "machineMode": 1})";
  // A null or partly bad list still counts as present, so there are groups but no sets and nothing
  // to machine. A bad facegroups list names no face, so the model set gets all eight meshes.
  for (const auto& [members, machined] : std::vector<std::pair<std::string, Numbers>>{
           {R"("thicknessgroups": null)", {}},
           {R"("thicknessgroups": [)" + all + R"(, {"name": "A"}])", {}},
           {R"("thicknessgroups": [)" + all + R"(], "facegroups": [{"name": "A", "ids": [1, -1]}])",
            {11, 12, 13, 14, 1, 2, 3, 4}},
       }) {
    EXPECT_TRUE(Main(FourFaces(), members).HasThicknessGroups());
    EXPECT_EQ(From(&zxiModel::GetMachiningMeshes), machined) << members;
    EXPECT_THAT(host.calls, IsEmpty());
  }
}

TEST_F(Model, HasAnAvoidClearanceOnlyWithOneAvoidSetThatGivesIt) {
  const auto sets = [](const std::string& list) { return R"("thicknessgroups": [)" + list + "]"; };
  const std::string avoid = R"({"name": "A", "machineMode": 0, "clearance": 0.5})";
  const std::string machine = R"({"name": "B", "machineMode": 1, "clearance": 9})";
  // The 9 of the machining set plays no part, nor does its place before the avoid set.
  EXPECT_EQ(Main(FourFaces(), sets(machine + "," + avoid)).GetAvoidClearance(), 0.5);

  for (const auto& [members, error] : std::vector<std::pair<std::string, std::string>>{
           {"{}", "No thickness sets provided"},
           {sets(machine), "There should be exactly one avoid set."},
           {sets(avoid + "," + avoid), "There should be exactly one avoid set."},
           {sets(R"({"name": "A", "machineMode": 0})"), "No avoid clearance provided."},
       }) {
    EXPECT_EQ(FailureOf([&] { Main(FourFaces(), members).GetAvoidClearance(); }), error);
    EXPECT_THAT(host.errors, ElementsAre(HostError{1, error}));
  }
}

TEST_F(Model, CurveFilesAddToTheCurvesAlreadyThere) {
  zxiJob& job = LoadWith(Line(0, 1, 0) + Line(1, 2, 0));
  zxCurvArray curves;
  job.ReadCurveFile(PathOf("part.xbsrf"), curves);
  job.ReadCurveFile(PathOf("part.xbsrf"), curves);
  ASSERT_EQ(curves.Size(), 2u);
  EXPECT_EQ(curves.GetCurve(1).GetEndPoint().x, 2);
}

}  // namespace
