#pragma once

#include <zxUtil/zxControlPoint.h>
#include <zxUtil/zxCopyOnWrite.h>
#include <zxUtil/zxTPoint.h>

#include <vector>

// A NURBS curve. One in a parameter plane is the space curve (u, v, 0). The constructors refuse
// invalid data with a zxException, so every curve can be evaluated. Copies share their storage.
class zxCurve {
 public:
  zxCurve(std::vector<cadcam::zxControlPoint> net, int degree, std::vector<double> knots);
  zxCurve(const std::vector<cadcam::zxUVControlPoint>& net, int degree, std::vector<double> knots);
  zxCurve(const std::vector<cadcam::zxPoint3d>& points, const std::vector<double>& weights,
          int degree, std::vector<double> knots);
  zxCurve(const std::vector<cadcam::zxPointUV>& points, const std::vector<double>& weights,
          int degree, std::vector<double> knots);

  // The degree-1 curve without weights that passes point k at parameter k.
  static zxCurve Polyline(const std::vector<cadcam::zxPoint3d>& points);

  const std::vector<cadcam::zxControlPoint>& GetCurveNet() const { return net_.Read(); }
  std::vector<cadcam::zxUVControlPoint> GetCurveUVNet() const;
  const std::vector<double>& GetKnotVector() const { return knots_.Read(); }
  int GetDegree() const { return degree_; }

  double GetStartParameter() const;
  double GetEndParameter() const;
  // A parameter beyond an end gives that end.
  cadcam::zxPoint3d Evaluate(double parameter) const;
  cadcam::zxPoint3d GetStartPoint() const { return Evaluate(GetStartParameter()); }
  cadcam::zxPoint3d GetEndPoint() const { return Evaluate(GetEndParameter()); }
  // Whether the ends lie within 1e-6 of each other.
  bool IsClosed() const;

  // A polyline from end to end, with its points on the curve and nowhere farther from it than the
  // tolerance. Distances along the three axes count `stretch` times.
  std::vector<cadcam::zxPoint3d> Sample(double tolerance,
                                        const cadcam::zxPoint3d& stretch = {1, 1, 1}) const;

  // The same curve, run through from its end to its start.
  zxCurve Reversed() const;

  // Continues this curve with another of any degree; a gap is bridged by a straight line. Both
  // keep their shape, but not their parameters.
  zxCurve& operator+=(const zxCurve& tail);

 private:
  misc::zxCopyOnWrite<std::vector<cadcam::zxControlPoint>> net_;
  misc::zxCopyOnWrite<std::vector<double>> knots_;
  int degree_;
  // Set by joining: the curve is a chain of Bézier arcs, to which more are simply appended.
  bool isChain_ = false;
};
