// The engine object's state as JSON.

#include <rapidjson/ostreamwrapper.h>
#include <rapidjson/prettywriter.h>
#include <zxUtil/zxFilePath.h>
#include <zxgeolib/zxGeoLib.h>

#include <fstream>
#include <ranges>

namespace {

using namespace cadcam;

// A range becomes an array, a map an object, and a null pointer null.
template <class Writer>
class StateWriter {
 public:
  explicit StateWriter(rapidjson::OStreamWrapper& stream) : json_(stream) {}

  void Write(const zxGeoLib& geoLib) {
    json_.StartObject();
    // A missing tool is written as null, because the pointer overload handles it.
    Members("parameters", geoLib.GetMachParam().ListSetParameters(), "tool", geoLib.GetToolInfo(),
            "geometry", geoLib.GetInputs());
    // Without a toolpath the key is left out altogether, so a reader must not expect it.
    if (geoLib.GetToolPath()) Members("toolpath", geoLib.GetToolPath());
    json_.EndObject();
  }

 private:
  void Write(bool value) { json_.Bool(value); }
  void Write(int value) { json_.Int(value); }
  void Write(uint32_t value) { json_.Uint(value); }
  // JSON has no form for NaN or infinity. The writer returns false for them, and that result is
  // checked here so that no incomplete document passes for a good one.
  void Write(double value) { misc::Require(json_.Double(value), "A number is not finite."); }
  // A string is a range too. This overload is preferred because it is no template; otherwise text
  // would come out as an array of characters.
  void Write(const std::string& text) { json_.String(text.c_str()); }
  void Write(const zxPoint2d& p) { Write(std::array{p.x, p.y}); }
  void Write(const zxPoint3d& p) { Write(std::array{p.x, p.y, p.z}); }
  void Write(const zxControlPoint& p) { Write(std::array{p.x, p.y, p.z, p.GetEffectiveWeight()}); }
  void Write(const zxTriangle& triangle) { Write(triangle.vertices); }
  // A trim loop looks just like a curve in the output, with degree, knots and points.
  void Write(const zxTrimLoop& loop) { Write(loop.GetCurve()); }

  void Write(const zxMesh& mesh) {
    Object("points", mesh.GetPoints(), "triangles", mesh.GetTriangles());
  }

  void Write(const zxCurve& curve) {
    Object("degree", curve.GetDegree(), "knots", curve.GetKnotVector(), "points",
           curve.GetCurveNet());
  }

  // Degrees and knots are pairs, first for u and then for v. Weights stand apart from the points,
  // whereas a control point carries its weight as a fourth number.
  void Write(const zxSurface& surface) {
    Object("degrees", std::array{surface.GetUDegree(), surface.GetVDegree()}, "knots",
           std::array{surface.GetUKnots(), surface.GetVKnots()}, "points", surface.GetPoints(),
           "weights", surface.GetWeights(), "loops", surface.GetTrimLoops(), "hasOuterLoop",
           surface.HasOuterLoop(), "reversed", surface.IsReversed());
  }

  // Absent surfaces or curves become empty arrays, so the same three keys are there for each
  // input.
  void Write(const zxGeometryInputs::Input& input) {
    Object("meshes", input.AllMeshes(), "surfaces",
           input.surfaces ? *input.surfaces : zxSurfArray(), "curves",
           input.curves ? *input.curves : zxCurvArray());
  }

  void Write(const zxTool& tool) {
    Object("kind", tool.GetKind(), "dimensions", tool.GetDimensions(), "arbor",
           tool.GetArbor().profile, "holder", tool.GetHolder().profile);
  }

  void Write(const zxTPSection& section) {
    json_.StartObject();
    // The linkType key appears for links only, which is how a reader tells them from other
    // sections.
    if (const auto* link = dynamic_cast<const zxTPLink*>(&section))
      Members("linkType", static_cast<uint32_t>(link->GetLinkType()));
    // The cast selects the overload for ranges. Without it this same method would be chosen again
    // and call itself without end.
    Members("fits", static_cast<const zxTPList<zxTPSFit>&>(section));
    json_.EndObject();
  }

  void Write(const zxCNCMove& move) {
    json_.StartObject();
    Members("position", move.GetPosition(), "feed", move.GetFeedRate(), "rapid",
            move.IsRapidMove());
    // Only a five-axis move has an axis key; for other moves it is missing, not null.
    if (const auto* tilted = dynamic_cast<const zx5axMove*>(&move))
      Members("axis", tilted->GetToolAxis());
    json_.EndObject();
  }

  // One inner array for each u, so a matrix with two u rows of three items gives two arrays of
  // three.
  template <class T>
  void Write(const zx2dMatrix<T>& matrix) {
    json_.StartArray();
    for (size_t u = 0; u < matrix.GetUCount(); ++u) Write(matrix[u]);
    json_.EndArray();
  }

  template <class T>
  void Write(const misc::zxAutoPointer<T>& pointer) {
    if (pointer) return Write(*pointer);
    json_.Null();
  }

  // More specialised than the range overload below, which a map would also match. The map is
  // sorted by key, so members come out in a fixed order.
  template <class T>
  void Write(const std::map<std::string, T>& members) {
    json_.StartObject();
    for (const auto& [name, value] : members) Members(name.c_str(), value);
    json_.EndObject();
  }

  // Nested ranges recurse through here until an item has an overload of its own.
  template <std::ranges::range Items>
  void Write(const Items& items) {
    json_.StartArray();
    for (const auto& item : items) Write(item);
    json_.EndArray();
  }

  // The arguments are names and values in turn.
  void Object(const auto&... members) {
    json_.StartObject();
    Members(members...);
    json_.EndObject();
  }

  // Takes one pair off the front and passes on the rest: "a", 1, "b", 2 writes a, then calls
  // itself with "b", 2. A name without a value does not compile.
  void Members(const char* name, const auto& value, const auto&... more) {
    json_.Key(name);
    Write(value);
    if constexpr (sizeof...(more) > 0) Members(more...);
  }

  Writer json_;
};

}  // namespace

void zxGeoLib::Serialize(const misc::zxstring& path,
                         const zxSerializationSettings& settings) const {
  // Opening empties an existing file, so its old content is lost even if writing fails later.
  // Binary mode keeps line ends the same on each platform.
  std::ofstream file(misc::ToFilePath(path), std::ios::binary);
  rapidjson::OStreamWrapper stream(file);
  // The two writers share no virtual interface, so the choice made at run time picks between two
  // instances of the template.
  if (settings.indent) {
    StateWriter<rapidjson::PrettyWriter<rapidjson::OStreamWrapper>>(stream).Write(*this);
  } else {
    StateWriter<rapidjson::Writer<rapidjson::OStreamWrapper>>(stream).Write(*this);
  }
  // Closing flushes what is still buffered, and only then does the stream's state tell whether all
  // of it was written. The destructor would hide such a failure. A file that could not be opened
  // is also caught by the check below.
  file.close();
  if (!file)
    throw misc::zxException(misc::zxException::kGeneralError,
                            "Cannot write " + path.ToUTF8() + ".");
}
