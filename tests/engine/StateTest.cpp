/*
 * Checks the JSON state that the operation writes: its parameters, tool and geometry as they
 * stand, and a toolpath once one is calculated. Each look at the state serializes the object anew,
 * parses the file and picks out one value by JSON pointer, so an expectation sees the changes made
 * up to its line. The fixture gives each of its tests a new operation and folder.
 */
#include <gmock/gmock.h>
#include <rapidjson/document.h>
#include <rapidjson/pointer.h>
#include <rapidjson/writer.h>
#include <zxgeolib/zxSurfaceBuilder.h>

#include <limits>

#include "Operation.h"
#include "Shapes.h"
#include "support/TempFolder.h"

namespace {

using namespace operation;

class State : public testing::Test {
 protected:
  // The compact text of one value of the state file; empty when it has none there.
  std::string At(const char* pointer, bool indent = false) {
    op.Serialize(folder.Path("état.bin"), {indent});
    rapidjson::Document state;
    // Not an ASSERT, which can only be used in functions that return void.
    EXPECT_FALSE(state.Parse(folder.Read("état.bin").c_str()).HasParseError());
    const rapidjson::Value* value = rapidjson::Pointer(pointer).Get(state);
    if (value == nullptr) return "";
    // Writing the value again drops the file's white space but keeps quotes, so a number held as
    // text reads differently from a plain one.
    rapidjson::StringBuffer text;
    rapidjson::Writer writer(text);
    value->Accept(writer);
    return text.GetString();
  }

  support::TempFolder folder;
  Operation op;
};

TEST_F(State, HoldsTheInputsInAbsoluteCoordinatesAndThenTheToolpath) {
  // The work plane's origin at 5 must not shift the geometry or the toolpath: both keep the
  // plate's height of 1.
  op.params.SetWorkPlane(cadcam::zxCoordinateSystem({5, 5, 5}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}));
  op.SetMachiningSurfaces(Plate(1));
  op.SetTiltCurve(zxCurve::Polyline({{1, 2, 3}, {4, 5, 6}}));
  EXPECT_EQ(At("/parameters/MaxStepoverDistance"), R"("2")");
  EXPECT_EQ(At("/tool/kind"), R"("BullMill")");
  EXPECT_EQ(At("/tool/dimensions/CornerRadius"), "3.0");
  EXPECT_EQ(At("/geometry/MachiningSurfaces"),
            R"({"meshes":[{"points":[[0.0,0.0,1.0],[40.0,0.0,1.0],[40.0,20.0,1.0],[0.0,20.0,1.0]],)"
            R"("triangles":[[0,1,2],[0,2,3]]}],"surfaces":[],"curves":[]})");
  EXPECT_EQ(At("/geometry/TiltCurve/curves/0/points/1"), "[4.0,5.0,6.0,1.0]");
  EXPECT_EQ(At("/toolpath"), "");

  op.Calculate();
  EXPECT_EQ(At("/toolpath/0/0/2/fits/0/0"),
            R"({"position":[0.0,1.0,1.0],"feed":1000.0,"rapid":false,"axis":[0.0,0.0,1.0]})");
  EXPECT_EQ(At("", true), At("", false));
}

TEST_F(State, FollowsInputsThatAreReplacedAddedToChangedInPlaceAndDeleted) {
  for (const double height : {1.0, 2.0}) {
    // Setting replaces and adding appends: after both rounds the stock holds one mesh at height 2,
    // the fixtures two.
    op.SetStockDefinition(Plate(height));
    op.AddFixtureSurface(Plate(height));
  }
  EXPECT_EQ(At("/geometry/StockDefinition/meshes/0/points/0/2"), "2.0");
  EXPECT_EQ(At("/geometry/StockDefinition/meshes/1"), "");
  EXPECT_EQ(At("/geometry/FixtureSurface/meshes/1/points/0/2"), "2.0");
  op.DeleteFixtureSurfaces();
  EXPECT_EQ(At("/geometry/FixtureSurface"), "");

  EXPECT_TRUE(op.GetFloorSurfaces().IsNull());
  const zxSurfArray given;
  op.SetFloorSurfaces(given);
  zxSurface disc =
      zxSurfaceBuilder::CreateTrimmedPlanSurface({0, 0, 1}, 0, {zxTrimLoop(shapes::Circle(1))});
  disc.SetReversed(true);
  // Changes the operation's own array through the pointer; the array it was set from must stay
  // empty.
  op.GetFloorSurfaces()->AddSurface(disc);
  EXPECT_EQ(At("/geometry/FloorSurfaces/surfaces/0/reversed"), "true");
  EXPECT_TRUE(given.IsEmpty());
}

TEST_F(State, ThatCannotBeWrittenThrows) {
  // The first path is a folder, the second lies in a folder that does not exist.
  for (const std::string& path : {folder.Path(), folder.Path("missing/state.bin")})
    EXPECT_THAT([&] { op.Serialize(path, {}); }, shapes::IsRefusedWith("Cannot write"));
}

TEST(Tool, RefusesNumbersThatAreNotFinite) {
  const double endless = std::numeric_limits<double>::infinity();
  const cadcam::zxTool::Holder holder{{{endless, 0}}};
  EXPECT_THROW(cadcam::zxEndMill(endless, {}, 30, 20, {}, kUnits), misc::zxException);
  EXPECT_THROW(cadcam::zxEndMill(6, holder, 30, 20, {}, kUnits), misc::zxException);
}

}  // namespace
