#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <queue>
#include <tuple>
#include <vector>

#include "stock/arrangement/Primitives.h"

namespace arrangement {

// At one point, what closes comes before what opens.
enum class SweepEventKind : int32_t {
  EdgeBoxClose = 1,
  EdgeEnd = 2,
  VertexSnap = 3,
  EdgeStart = 6,
  EdgeBoxOpen = 8,
};

struct SweepEvent {
  Point at;
  SweepEventKind kind;
  // Of the vertex or the edge.
  int32_t index;
};

inline bool CompareSweepEvents(const SweepEvent& a, const SweepEvent& b) {
  if (a.at.x != b.at.x) return a.at.x < b.at.x;
  return std::tie(a.at.y, a.kind, a.index) < std::tie(b.at.y, b.kind, b.index);
}

// The pending events of a pass. Those known at its start are sorted once; only those that arise on
// the way go through a heap, which therefore stays as small as the sweep line is busy.
class SweepEventQueue {
 public:
  void Start(std::vector<SweepEvent> events) {
    known_ = std::move(events);
    const auto before = [](auto& a, auto& b) { return CompareSweepEvents(a, b); };
    if (!std::ranges::is_sorted(known_, before)) std::ranges::sort(known_, before);
  }

  // An event behind the sweep line is simply the next one taken.
  void Add(const SweepEvent& event) { added_.push(event); }

  std::optional<SweepEvent> TakeNext() {
    const bool hasKnown = next_ < known_.size();
    if (hasKnown && (added_.empty() || CompareSweepEvents(known_[next_], added_.top())))
      return known_[next_++];
    if (added_.empty()) return std::nullopt;
    const SweepEvent event = added_.top();
    added_.pop();
    return event;
  }

 private:
  struct Later {
    bool operator()(const SweepEvent& a, const SweepEvent& b) const {
      return CompareSweepEvents(b, a);
    }
  };

  std::vector<SweepEvent> known_;
  size_t next_ = 0;
  std::priority_queue<SweepEvent, std::vector<SweepEvent>, Later> added_;
};

}  // namespace arrangement
