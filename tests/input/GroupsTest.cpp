/*
 * Lists of thickness and face groups are read from a node and compared field by field. Reading is
 * all or nothing: one bad element fails the list, and the Or form then returns its fallback.
 */
#include "NodeFixture.h"
#include "input/zxiGroups.h"

namespace {

using namespace support;
using Groups = NodeFixture;

TEST_F(Groups, AreReadWithTheClearancesTheyHave) {
  const auto groups = Holding(R"([
      {"name": "A", "machineMode": 0, "clearance": 1, "axialClearance": 3},
      {"name": "B", "machineMode": 1, "radialClearance": 2}])")
                          .GetThicknessGroups("k");
  using testing::ElementsAre, testing::FieldsAre;
  constexpr auto none = std::nullopt;
  // The fields are name, mode, clearance, radial and axial clearance; a clearance the job leaves
  // out is nullopt, not 0.
  EXPECT_THAT(groups, ElementsAre(FieldsAre("A", MachineMode::Avoid, 1.0, none, 3.0),
                                  FieldsAre("B", MachineMode::Machine, none, 2.0, none)));
  EXPECT_THAT(Holding(R"([{"name": "A", "ids": [7, 5]}])").GetFaceGroups("k"),
              ElementsAre(FieldsAre("A", ElementsAre(7u, 5u))));
}

TEST_F(Groups, OneBadElementRefusesTheListUnderItsOwnKey) {
  struct Case {
    std::string element, error;
  };
  // Each element follows a good one, so an empty result shows that the good one is given up too.
  // The last has no mode either, yet its null clearance is what gets reported.
  for (const auto& [element, error] : {
           Case{"3", WrongTypeText("k", "Not an object.")},
           {R"({"machineMode": 1})", MissingText("k")},
           {R"({"name": "B"})", MissingText("k") + "\nExplanation: Machining mode is missing."},
           {R"({"name": "B", "machineMode": 3})",
            WrongTypeText("k", "Unrecognised machining mode.")},
           {R"({"name": "B", "clearance": null})", WrongTypeText("k")},
       }) {
    const zxiJobNode node = Holding(R"([{"name": "A", "machineMode": 0}, )" + element + "]");
    EXPECT_EQ(FailureOf([&] { node.GetThicknessGroups("k"); }), error) << element;
    EXPECT_TRUE(node.GetThicknessGroupsOr("k", {}).empty()) << element;
  }
  EXPECT_EQ(FailureOf([&] { Holding(R"([{"name": "A"}])").GetFaceGroups("k"); }), MissingText("k"));
  EXPECT_TRUE(host.calls.empty());
}

}  // namespace
