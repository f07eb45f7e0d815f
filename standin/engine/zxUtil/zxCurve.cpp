#include <zxUtil/zxCurve.h>
#include <zxUtil/zxNurbs.h>

#include <algorithm>
#include <cmath>
#include <utility>

using cadcam::zxControlPoint;
using cadcam::zxPoint3d;
using cadcam::nurbs::Basis;
using cadcam::nurbs::Mix;

namespace {

constexpr double kClosingDistance = 1e-6;
constexpr double kWidestUnbridgedGap = 1e-9;
constexpr size_t kMaxSamples = 2'000'000;
constexpr int kMaxHalvings = 40;

using Net = std::vector<zxControlPoint>;
// The control points of one rational Bézier arc.
using Arc = std::vector<zxControlPoint>;

zxPoint3d InSpace(const zxPoint3d& point) { return point; }
zxPoint3d InSpace(const cadcam::zxPointUV& point) { return {point.u, point.v, 0}; }

template <class Point>
Net ToNet(const std::vector<Point>& points, const std::vector<double>& weights) {
  misc::Require(points.size() == weights.size(), "There is not one weight for each control point.");
  Net net;
  net.reserve(points.size());
  for (size_t i = 0; i < points.size(); ++i) net.emplace_back(InSpace(points[i]), weights[i]);
  return net;
}

Net ToNet(const std::vector<cadcam::zxUVControlPoint>& uvNet) {
  Net net;
  net.reserve(uvNet.size());
  for (const auto& [u, v, weight] : uvNet) net.emplace_back(u, v, 0, weight);
  return net;
}

Basis BasisOf(const zxCurve& curve) { return {curve.GetKnotVector(), curve.GetDegree()}; }

void ForEachArc(const zxCurve& curve, auto visit) {
  const Basis basis = BasisOf(curve);
  const Net& net = curve.GetCurveNet();
  Arc arc(basis.degree + 1);
  for (size_t span = basis.degree; span < net.size(); ++span) {
    const double from = basis.knots[span], to = basis.knots[span + 1];
    if (from == to) continue;
    for (int i = 0; i <= basis.degree; ++i) {
      arc[i] = basis.Blossom(
          span, [&](size_t index) { return net[index]; },
          [&](int level) { return level <= i ? to : from; });
    }
    visit(arc);
  }
}

std::pair<Arc, Arc> Halves(Arc arc) {
  Arc firstHalf{arc.front()};
  for (size_t count = arc.size() - 1; count > 0; --count) {
    for (size_t i = 0; i < count; ++i) arc[i] = Mix(arc[i], arc[i + 1], 0.5);
    firstHalf.push_back(arc.front());
  }
  return {std::move(firstHalf), std::move(arc)};
}

void RaiseDegree(Arc& arc) {
  const size_t degree = arc.size();
  arc.push_back(arc.back());
  for (size_t i = degree - 1; i > 0; --i)
    arc[i] = Mix(arc[i], arc[i - 1], static_cast<double>(i) / degree);
}

// A geometric progression of factors on the weights changes an arc's pace but not its shape.
void MakeEndWeightsOne(Arc& arc) {
  const double first = arc.front().weight, ratio = arc.back().weight / first;
  for (size_t i = 0; i < arc.size(); ++i)
    arc[i].weight /= first * std::pow(ratio, static_cast<double>(i) / (arc.size() - 1));
  arc.back().weight = 1;
}

// Writes a curve as a chain of arcs of one degree, each over a unit of the parameter and with the
// weight 1 at its ends. So neither knots nor weights drift, however many curves are joined.
struct Chain {
  void Append(const zxCurve& curve) {
    ForEachArc(curve, [this](const Arc& arc) {
      const zxPoint3d start = arc.front().GetPoint();
      if (net.empty()) {
        net.emplace_back(start, 1);
        knots.assign(net.size() + degree + 1, 0);
      }
      if (Distance(net.back().GetPoint(), start) > kWidestUnbridgedGap)
        AppendArc({net.back(), {start, 1}});
      AppendArc(arc);
    });
  }

  void AppendArc(Arc arc) {
    MakeEndWeightsOne(arc);
    while (std::ssize(arc) <= degree) RaiseDegree(arc);
    net.insert(net.end(), arc.begin() + 1, arc.end());
    knots.back() += 1;
    knots.resize(knots.size() + degree, double{knots.back()});
  }

  Net& net;
  std::vector<double>& knots;
  int degree;
};

// Halves arcs until they are flat. An arc lies in the hull of its control points, so it is no
// farther from its chord than they are.
struct Sampler {
  void Add(const Arc& arc, int halvings) {
    misc::Require(halvings <= kMaxHalvings && points.size() < kMaxSamples,
                  "Following a curve within the tolerance takes too much work.");
    if (IsFlat(arc)) {
      points.push_back(arc.back().GetPoint());
      return;
    }
    const auto [first, second] = Halves(arc);
    Add(first, halvings + 1);
    Add(second, halvings + 1);
  }

  bool IsFlat(const Arc& arc) const {
    const auto offsetOf = [&](const zxControlPoint& point) {
      const zxPoint3d offset = point.GetPoint() - arc.front().GetPoint();
      return zxPoint3d(offset.x * stretch.x, offset.y * stretch.y, offset.z * stretch.z);
    };
    const zxPoint3d chord = offsetOf(arc.back());
    const double squaredLength = chord.SquaredLength();
    return std::all_of(arc.begin() + 1, arc.end() - 1, [&](const zxControlPoint& point) {
      const zxPoint3d offset = offsetOf(point);
      const double along = squaredLength > 0 ? Dot(offset, chord) / squaredLength : 0;
      return Distance(offset, chord * std::clamp(along, 0.0, 1.0)) <= tolerance;
    });
  }

  double tolerance;
  zxPoint3d stretch;
  std::vector<zxPoint3d> points;
};

}  // namespace

zxCurve::zxCurve(Net net, int degree, std::vector<double> knots)
    : net_(std::move(net)), knots_(std::move(knots)), degree_(degree) {
  cadcam::nurbs::CheckKnots(GetKnotVector(), degree, GetCurveNet().size());
  std::ranges::for_each(GetCurveNet(), cadcam::nurbs::CheckControlPoint);
}

zxCurve::zxCurve(const std::vector<cadcam::zxUVControlPoint>& net, int degree,
                 std::vector<double> knots)
    : zxCurve(ToNet(net), degree, std::move(knots)) {}

zxCurve::zxCurve(const std::vector<zxPoint3d>& points, const std::vector<double>& weights,
                 int degree, std::vector<double> knots)
    : zxCurve(ToNet(points, weights), degree, std::move(knots)) {}

zxCurve::zxCurve(const std::vector<cadcam::zxPointUV>& points, const std::vector<double>& weights,
                 int degree, std::vector<double> knots)
    : zxCurve(ToNet(points, weights), degree, std::move(knots)) {}

zxCurve zxCurve::Polyline(const std::vector<zxPoint3d>& points) {
  return {points, std::vector(points.size(), cadcam::kNoWeight), 1,
          cadcam::nurbs::PolylineKnots(points.size())};
}

std::vector<cadcam::zxUVControlPoint> zxCurve::GetCurveUVNet() const {
  std::vector<cadcam::zxUVControlPoint> net;
  net.reserve(GetCurveNet().size());
  for (const zxControlPoint& point : GetCurveNet())
    net.emplace_back(point.x, point.y, point.weight);
  return net;
}

double zxCurve::GetStartParameter() const { return BasisOf(*this).Start(); }
double zxCurve::GetEndParameter() const { return BasisOf(*this).End(); }

zxPoint3d zxCurve::Evaluate(double parameter) const {
  const auto pointAt = [this](size_t index) { return GetCurveNet()[index]; };
  return BasisOf(*this).Evaluate(parameter, pointAt).GetPoint();
}

bool zxCurve::IsClosed() const {
  return Distance(GetStartPoint(), GetEndPoint()) <= kClosingDistance;
}

std::vector<zxPoint3d> zxCurve::Sample(double tolerance, const zxPoint3d& stretch) const {
  cadcam::nurbs::CheckTolerance(tolerance);
  Sampler sampler{tolerance, stretch, {GetStartPoint()}};
  ForEachArc(*this, [&](const Arc& arc) {
    // A knot repeated more often than the degree lets the curve jump.
    const zxPoint3d start = arc.front().GetPoint();
    if (Distance(start, sampler.points.back()) > kWidestUnbridgedGap)
      sampler.points.push_back(start);
    sampler.Add(arc, 0);
  });
  return std::move(sampler.points);
}

zxCurve zxCurve::Reversed() const {
  std::vector<double> knots(GetKnotVector().rbegin(), GetKnotVector().rend());
  for (double& knot : knots) knot = -knot;
  return {Net(GetCurveNet().rbegin(), GetCurveNet().rend()), degree_, std::move(knots)};
}

zxCurve& zxCurve::operator+=(const zxCurve& tail) {
  const zxCurve piece = tail;  // which may be this very curve
  if (!isChain_ || piece.degree_ > degree_) {
    const zxCurve head = *this;
    net_ = {};
    knots_ = {};
    degree_ = std::max(degree_, piece.degree_);
    isChain_ = true;
    Chain{net_.Write(), knots_.Write(), degree_}.Append(head);
  }
  Chain{net_.Write(), knots_.Write(), degree_}.Append(piece);
  return *this;
}
