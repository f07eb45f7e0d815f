#include <gmock/gmock.h>
#include <zxgeolib/zxMultiAxisContainmentTools.h>
#include <zxgeolib/zxScriptedCalculation.h>

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>

#include "Operation.h"
#include "Shapes.h"

namespace {

using namespace operation;
using Marker = cadcam::zxLinkInterpolationReport::Marker;
using testing::ElementsAre;

// Writes down each move as "section feed height".
struct Transcript : cadcam::zxTPSVisitor, cadcam::zxCNCMoveVisitor {
  explicit Transcript(const cadcam::zxToolPath& path) {
    path.ForEachSection([&](const cadcam::zxTPSection& visited) {
      visited.Accept(*this);
      for (const auto& fit : visited) {
        for (const auto& move : *fit) move->Accept(*this);
      }
    });
  }

  void VisitLink(const cadcam::zxTPLink& link) override {
    section = "link" + std::to_string(static_cast<int>(link.GetLinkType()));
  }
  void VisitCuttingSection(const cadcam::zxTPContour&) override { section = "cut"; }
  void VisitOtherSection(const cadcam::zxTPSection&) override { section = "other"; }
  void Visit(const cadcam::zx5axMove& move) override {
    std::ostringstream line;
    line << section << (move.IsRapidMove() ? " rapid" : "") << " F" << move.GetFeedRate() << " Z"
         << move.GetPosition().z << (move.HasPotentialSurfContactPoint() ? " touching" : "");
    lines.push_back(line.str());
  }

  std::string section;
  std::vector<std::string> lines;
};

TEST(ToolPath, LinksAPassAtTheRightFeedsAndTravelsAboveThePart) {
  Operation op;
  zxMeshArray part = Plate(1);
  part.AddMesh(Quad({50, 0, 0}, {0, 20, 0}, {0, 0, 30}));  // A wall, which is not cut.
  op.SetMachiningSurfaces(part);
  op.params.SetMaxStepoverDistance(100.0);
  op.params.SetFeedRate(100.0);
  op.params.SetPlungeFeedRate(200.0);
  op.params.SetRetractFeedRate(300.0);
  op.params.SetRapidFeedrate(400.0);
  zxLinkParams& links = op.params.GetLinkParams();
  links.SetUserDefinedExitFeedDistanceFlg(true);
  links.SetApproachFeedPlaneIncremental(3.0);
  links.SetRetractFeedPlaneIncremental(4.0);
  links.SetRetractPlaneIncremental(7.0);
  EXPECT_THAT(Transcript(op.Calculate()).lines,
              ElementsAre("link0 rapid F400 Z37", "link1 rapid F400 Z4", "link1 F200 Z1",
                          "cut F100 Z1 touching", "cut F100 Z1 touching", "link4 F300 Z5",
                          "link4 rapid F400 Z37"));
}

TEST(ToolPath, TurnsBetweenFixedDirectionsOnlyOnMarkedRapidMoves) {
  struct Case {
    zxCode mode;
    std::vector<zxPoint3d> given;
    int turns;
  };
  for (const auto& [mode, given, turns] : {Case{0, {}, 4},
                                           {1, {{0, 0, -1}}, 5},
                                           {2, {{0, 0, 2}, {1, 0, 0}}, 1},
                                           {2, {{1, 1, 1}}, 0}}) {
    Operation op(Methods::kTriangleMesh);
    op.SetMachiningSurfaces(Cube());
    auto& mesh = op.methods.GetTriangleMeshBasedTpCalcParams();
    mesh.SetMultipleDirectionsFlg(true);
    mesh.SetMultipleMachiningDirectionsMode(mode);
    mesh.SetMachiningDirectionsForMesh(given);

    const cadcam::zxToolPath& path = op.Calculate();
    const cadcam::zxMoveReportsMapper& reports = path.GetMoveReportsMapper();
    std::optional<zxPoint3d> axis;
    bool locked = true;
    int seen = 0;
    path.ForEachSection([&](const cadcam::zxTPSection& section) {
      for (const auto& move : *section.Last()) {
        const zxPoint3d next = dynamic_cast<const cadcam::zx5axMove&>(*move).GetToolAxis();
        EXPECT_TRUE(locked ? next == axis.value_or(next) : move->IsRapidMove());
        axis = next;
        if (!reports.HasReport(move)) continue;
        EXPECT_EQ(reports.GetReport(move).GetLinkInterpolationReport()->GetLinkSegmentMarkerType(),
                  locked ? Marker::Started : Marker::Ended);
        locked = !locked;
        seen += locked;
      }
    });
    EXPECT_TRUE(locked);
    EXPECT_EQ(seen, turns) << mode;
  }
}

struct Watcher : zxUpdateHandler {
  void UpdateProgress(const zxProgressRecord& record, int32_t percentage) override {
    percentages.push_back(percentage);
    if (steps.empty() || steps.back() != record.subOperation) steps.push_back(record.subOperation);
  }
  bool IsAborted() const override { return percentages.size() >= patience; }
  void HandleMessage(misc::zxAutoPointer<misc::zxstring>) override {}
  void HandleWarning(int32_t) override { ADD_FAILURE(); }

  size_t patience = 1000;
  std::vector<int32_t> percentages, steps;
};

TEST(Progress, RisesToTheEndAndCanBeStoppedAtEveryReport) {
  Operation op(Methods::kTriangleMesh);
  op.methods.GetTriangleMeshBasedTpCalcParams().SetMultipleDirectionsFlg(true);
  op.SetMachiningSurfaces(Cube());
  Watcher whole;
  op.SetUpdateHandler(&whole);
  op.Calculate();
  EXPECT_TRUE(std::ranges::is_sorted(whole.percentages));
  EXPECT_EQ(whole.percentages.front(), 0);
  EXPECT_EQ(whole.percentages.back(), 100);
  EXPECT_THAT(whole.steps, ElementsAre(2, 57, 7));

  for (size_t patience = 1; patience <= whole.percentages.size(); ++patience) {
    Watcher impatient;
    impatient.patience = patience;
    op.SetUpdateHandler(&impatient);
    EXPECT_THAT([&] { op.Calculate(); }, shapes::IsRefusedWith("aborted"));
    EXPECT_EQ(impatient.percentages.size(), patience);
  }
}

TEST(ScriptedCalculation, StandsInOnlyWhileItLives) {
  Operation op;
  op.SetMachiningSurfaces(Plate());
  {
    const zxScriptedCalculation script([&](zxGeoLib& seen, zxGeoLib::zxCollisionsReport& report) {
      EXPECT_EQ(&seen, &op);
      report = zxGeoLib::zxCollisionsReport(3);
      return cadcam::zxToolPath();
    });
    zxGeoLib::zxCollisionsReport report(0);
    EXPECT_TRUE(op.CalcToolPath(report, false).IsEmpty());
    EXPECT_EQ(report.GetCollisionInfo(), 3);
    EXPECT_TRUE(zxMultiAxisContainmentTools::ComputeBoundary(op).IsEmpty());
  }
  EXPECT_FALSE(op.Calculate().IsEmpty());
}

TEST(Boundary, EnclosesWhatTheToolCoveredInTheWorkPlane) {
  // With one pass the tool covers a strip of its own width; with ten, 18 more.
  for (const auto& [stepover, width] : {std::pair(100.0, 6.0), {2.0, 24.0}}) {
    Operation op;
    op.params.SetWorkPlane(cadcam::zxCoordinateSystem({1, 2, 3}, {0, 1, 0}, {0, 0, 1}, {1, 0, 0}));
    op.params.SetMaxStepoverDistance(stepover);
    op.SetMachiningSurfaces(Meshes(Quad({7, 0, 0}, {0, 40, 0}, {0, 0, 20})));
    EXPECT_THROW(zxMultiAxisContainmentTools::ComputeBoundary(op), misc::zxException);
    op.Calculate();

    const zxCurvArray boundary = zxMultiAxisContainmentTools::ComputeBoundary(op);
    ASSERT_EQ(boundary.Size(), 1u);
    EXPECT_TRUE(boundary.GetCurve(0).IsClosed());
    const std::vector<zxPoint3d> points = boundary.GetCurve(0).Sample(0.01);
    double area = 0;
    cadcam::zx3dBoundingBox box;
    for (size_t i = 1; i < points.size(); ++i) {
      area += Cross(points[i - 1], points[i]).x / 2;
      box.Add(points[i]);
    }
    EXPECT_NEAR(area, 46 * width, 1e-9);
    EXPECT_NEAR(Distance(box.min, {7, -3, 10 - width / 2}), 0, 1e-9);
    EXPECT_NEAR(Distance(box.max, {7, 43, 10 + width / 2}), 0, 1e-9);
  }
}

}  // namespace
