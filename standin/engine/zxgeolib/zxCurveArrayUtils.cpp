#include <zxUtil/zxNurbs.h>
#include <zxgeolib/zxCurveArrayUtils.h>

#include <deque>
#include <map>
#include <optional>
#include <utility>
#include <vector>

using cadcam::zxPoint3d;

namespace {

// The curves that are not yet joined, to be found by their ends.
class LooseCurves {
 public:
  LooseCurves(const zxCurvArray& curves, double tolerance)
      : curves_(curves.begin(), curves.end()), tolerance_(tolerance) {
    for (size_t i = 0; i < curves.Size(); ++i) {
      const zxCurve& curve = curves.GetCurve(i);
      for (const End& end :
           {End{curve.GetStartPoint(), i, true}, End{curve.GetEndPoint(), i, false}})
        ends_.emplace(KeyOf(end.point), end);
    }
  }

  // Nothing when the curve was taken before.
  std::optional<zxCurve> Take(size_t index) { return std::exchange(curves_[index], std::nullopt); }

  // The curve with the nearest end within the tolerance, turned to start or to end there.
  std::optional<zxCurve> TakeAt(const zxPoint3d& point, bool toStartThere) {
    const End* nearest = nullptr;
    const auto last = ends_.upper_bound(KeyOf(point) + tolerance_);
    for (auto entry = ends_.lower_bound(KeyOf(point) - tolerance_); entry != last; ++entry) {
      const End& end = entry->second;
      const double distance = Distance(end.point, point);
      if (!curves_[end.curve] || distance > tolerance_) continue;
      if (!nearest || distance < Distance(nearest->point, point)) nearest = &end;
    }
    if (!nearest) return std::nullopt;
    const std::optional<zxCurve> curve = Take(nearest->curve);
    return nearest->isStart == toStartThere ? curve : curve->Reversed();
  }

 private:
  struct End {
    zxPoint3d point;
    size_t curve;
    bool isStart;
  };

  // The position along a skew unit vector: the ends of real curves often share an x, y or z.
  static double KeyOf(const zxPoint3d& point) { return Dot(point, zxPoint3d(0.48, 0.6, 0.64)); }

  std::vector<std::optional<zxCurve>> curves_;
  double tolerance_;
  std::multimap<double, End> ends_;
};

zxCurve ExtendBothWays(const zxCurve& seed, LooseCurves& loose) {
  std::deque<zxCurve> pieces{seed};
  while (auto next = loose.TakeAt(pieces.back().GetEndPoint(), true)) pieces.push_back(*next);
  while (auto previous = loose.TakeAt(pieces.front().GetStartPoint(), false))
    pieces.push_front(*previous);

  zxCurve joined = pieces.front();
  for (size_t i = 1; i < pieces.size(); ++i) joined += pieces[i];
  return joined;
}

}  // namespace

void zxCurveArrayUtils::ConcatenateCurves(zxCurvArray& curves, double tolerance) {
  cadcam::nurbs::CheckTolerance(tolerance);
  LooseCurves loose(curves, tolerance);
  zxCurvArray joins;
  for (size_t i = 0; i < curves.Size(); ++i)
    if (const auto seed = loose.Take(i)) joins.AddCurve(ExtendBothWays(*seed, loose));
  curves = std::move(joins);
}
