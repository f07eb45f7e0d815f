#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "Outlines.h"

// +1 or -1 when the step from a to b crosses the ray that rises from the point.
inline int RayCrossing(arrangement::Point a, arrangement::Point b, arrangement::Point point) {
  if ((a.x <= point.x) == (b.x <= point.x)) return 0;
  const double side = Cross(b - a, point - a);
  return a.x < b.x ? -(side < 0) : (side > 0);
}

inline int Winding(const Outline& outline, arrangement::Point point) {
  int winding = 0;
  for (size_t i = 0; i < outline.size(); ++i)
    winding += RayCrossing(outline[i], outline[(i + 1) % outline.size()], point);
  return winding;
}

// Tells by brute force, and without building any faces, whether an outline cuts a point off from
// the outside: it does when some round trip along its edges, changing from one to another wherever
// they meet, crosses a ray from the point an odd number of times.
class EnclosureOracle {
 public:
  using Point = arrangement::Point;

  EnclosureOracle(const Outline& outline, double margin)
      : outline_(outline), margin_(margin), contacts_(outline.size()) {
    for (size_t i = 0; i < outline.size(); ++i)
      for (size_t j = 0; j < outline.size(); ++j) FindContacts(i, j);
  }

  // No answer within the margin of an edge, or behind a gap that is narrower than the margin.
  std::optional<bool> Encloses(Point point) const {
    for (size_t edge = 0; edge < outline_.size(); ++edge)
      if (Within(point, Nearest(edge, point), margin_)) return std::nullopt;
    if (Winding(outline_, point) != 0) return true;
    if (!HasOddRoundTrip(point, margin_)) return false;
    return HasOddRoundTrip(point, kTouching) ? std::optional(true) : std::nullopt;
  }

 private:
  static constexpr double kTouching = 1e-7;

  struct Contact {
    size_t other;
    Point here, there;
  };

  Point Along(size_t edge) const { return outline_[(edge + 1) % outline_.size()] - outline_[edge]; }

  Point Nearest(size_t edge, Point point) const {
    const Point along = Along(edge);
    const double t = Dot(point - outline_[edge], along) / std::max(Dot(along, along), 1e-300);
    return outline_[edge] + along * std::clamp(t, 0.0, 1.0);
  }

  void FindContacts(size_t i, size_t j) {
    std::vector<Point> candidates{outline_[i], outline_[i] + Along(i)};
    const double t = Cross(outline_[j] - outline_[i], Along(j)) / Cross(Along(i), Along(j));
    if (t > 0 && t < 1) candidates.push_back(outline_[i] + Along(i) * t);
    for (const Point here : candidates) {
      const Point there = Nearest(j, here);
      if (i == j || !Within(here, there, margin_)) continue;
      contacts_[i].push_back({j, here, there});
      contacts_[j].push_back({i, there, here});
    }
  }

  bool HasOddRoundTrip(Point point, double gap) const {
    std::vector<std::optional<bool>> oddAtStart(outline_.size());
    oddAtStart[0] = false;
    for (std::vector<size_t> open{0}; !open.empty();) {
      const size_t edge = open.back();
      open.pop_back();
      for (const auto& [other, here, there] : contacts_[edge]) {
        if (!Within(here, there, gap)) continue;
        const int crossings = RayCrossing(outline_[edge], here, point) +
                              RayCrossing(here, there, point) +
                              RayCrossing(there, outline_[other], point);
        const bool odd = *oddAtStart[edge] != (crossings % 2 != 0);
        if (oddAtStart[other] == !odd) return true;
        if (!oddAtStart[other]) open.push_back(other);
        oddAtStart[other] = odd;
      }
    }
    return false;
  }

  Outline outline_;
  double margin_;
  std::vector<std::vector<Contact>> contacts_;
};
