#include <zxUtil/zxNurbs.h>
#include <zxgeolib/zxParameterGrid.h>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace tessellation {
namespace {

using cadcam::zxPoint3d;
using cadcam::nurbs::Basis;
using cadcam::nurbs::Lerp;

constexpr double kMaxCells = 4'000'000;
constexpr double kMaxWork = 400'000'000;  // cells measured, times the cost of a point
constexpr int kMaxRounds = 24;
constexpr char kTooMuchWork[] = "Tessellating a surface within the tolerance takes too much work.";

// One direction of the grid: its lines, and into how many pieces each strip is to be cut next.
class Axis {
 public:
  Axis(const Basis& basis, double from, double to) : lines_{from} {
    for (double knot : basis.knots)
      if (knot > lines_.back() && knot < to) lines_.push_back(knot);
    lines_.push_back(to);
    // A span of a high degree could swing to and fro between the samples of a single cell.
    const auto piecesPerSpan = (basis.degree + 1) / 2;
    pieces_.assign(lines_.size() - 1, piecesPerSpan);
  }

  const std::vector<double>& Lines() const { return lines_; }
  size_t StripCount() const { return pieces_.size(); }
  double Width(size_t strip) const { return lines_[strip + 1] - lines_[strip]; }
  double At(size_t strip, double share) const {
    return Lerp(lines_[strip], lines_[strip + 1], share);
  }

  void Ask(size_t strip, double pieces) { pieces_[strip] = std::max(pieces_[strip], pieces); }
  double AskedCount() const { return std::accumulate(pieces_.begin(), pieces_.end(), 0.0); }
  bool IsFineEnough() const { return AskedCount() == StripCount(); }

  void Cut() {
    std::vector<double> lines{lines_.front()};
    for (size_t strip = 0; strip < StripCount(); ++strip) {
      for (int piece = 1; piece <= pieces_[strip]; ++piece) {
        const double line = At(strip, piece / pieces_[strip]);
        if (line > lines.back()) lines.push_back(line);
      }
    }
    lines_ = std::move(lines);
    pieces_.assign(lines_.size() - 1, 1);
  }

 private:
  std::vector<double> lines_;
  std::vector<double> pieces_;  // not integers: a hostile tolerance asks for more than they hold
};

// How the surface behaves along one direction of a cell.
struct Run {
  // Samples at the thirds, since a single one in the middle is blind to an S-shape.
  void Measure(const zxPoint3d& a, const zxPoint3d& b, const zxPoint3d& c, const zxPoint3d& d) {
    const zxPoint3d third = (d - a) / 3;
    sag = std::max({sag, Distance(b, a + third), Distance(c, d - third)});
    length = std::max({length, 3 * Distance(a, b), 3 * Distance(b, c), 3 * Distance(c, d)});
  }

  double sag = 0;
  double length = 0;
};

// A triangle in the cell is off the surface by at most the two sags and the twist together.
struct Cell {
  Run alongU, alongV;
  double twist = 0;
};

Cell MeasureCell(const zxSurface& surface, const Axis& u, size_t i, const Axis& v, size_t j) {
  zxPoint3d p[4][4];
  for (int a = 0; a < 4; ++a)
    for (int b = 0; b < 4; ++b) p[a][b] = surface.Evaluate(u.At(i, a / 3.0), v.At(j, b / 3.0));

  Cell cell;
  for (int k = 0; k < 4; ++k) {
    cell.alongU.Measure(p[0][k], p[1][k], p[2][k], p[3][k]);
    cell.alongV.Measure(p[k][0], p[k][1], p[k][2], p[k][3]);
  }
  cell.twist = Distance(p[3][0] - p[0][0], p[3][3] - p[0][3]) / 4;
  return cell;
}

// Asks for the cuts that the cells need, and gives the stretch that it saw.
zxPoint3d Survey(const zxSurface& surface, double tolerance, Axis& u, Axis& v) {
  zxPoint3d stretch;
  for (size_t i = 0; i < u.StripCount(); ++i) {
    for (size_t j = 0; j < v.StripCount(); ++j) {
      const auto [alongU, alongV, twist] = MeasureCell(surface, u, i, v, j);
      stretch.x = std::max(stretch.x, alongU.length / u.Width(i));
      stretch.y = std::max(stretch.y, alongV.length / v.Width(j));

      const double error = alongU.sag + alongV.sag + twist;
      if (error <= tolerance) continue;
      // The error falls with the square of the size. The margin mostly saves a second round.
      const double pieces = std::ceil(1.15 * std::sqrt(error / tolerance));
      if (alongU.sag + twist >= error / 8) u.Ask(i, pieces);
      if (alongV.sag + twist >= error / 8) v.Ask(j, pieces);
    }
  }
  return stretch;
}

}  // namespace

std::optional<Grid> FitGrid(const zxSurface& surface, double tolerance) {
  const Basis uBasis{surface.GetUKnots(), surface.GetUDegree()};
  const Basis vBasis{surface.GetVKnots(), surface.GetVDegree()};
  cadcam::zxPoint2d low(uBasis.Start(), vBasis.Start()), high(uBasis.End(), vBasis.End());
  if (surface.HasOuterLoop()) {
    const cadcam::zx3dBoundingBox reach = BoundsOf(surface.GetTrimLoops());
    low = {std::max(low.x, reach.min.x), std::max(low.y, reach.min.y)};
    high = {std::min(high.x, reach.max.x), std::min(high.y, reach.max.y)};
    if (low.x >= high.x || low.y >= high.y) return std::nullopt;
  }

  Axis u(uBasis, low.x, high.x), v(vBasis, low.y, high.y);
  const int pointCost = (uBasis.degree + 1) * (vBasis.degree + 1) * (vBasis.degree + 1);
  double work = 0;
  for (int round = 1;; ++round) {
    const double cells = u.AskedCount() * v.AskedCount();
    work += cells * pointCost;
    misc::Require(round <= kMaxRounds && cells <= kMaxCells && work <= kMaxWork, kTooMuchWork);
    u.Cut();
    v.Cut();
    const zxPoint3d stretch = Survey(surface, tolerance, u, v);
    if (u.IsFineEnough() && v.IsFineEnough()) return Grid{u.Lines(), v.Lines(), stretch};
  }
}

}  // namespace tessellation
