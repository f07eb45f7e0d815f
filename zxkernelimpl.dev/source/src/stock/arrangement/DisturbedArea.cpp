#include "stock/arrangement/DisturbedArea.h"

#include <algorithm>
#include <limits>

namespace arrangement {

// Running sums make a box of any size cost four entries, to mark as well as to look up.
DisturbedArea::DisturbedArea(std::span<const Edge> edges)
    : side_(1 + static_cast<int>(std::sqrt(edges.size()))), sums_((side_ + 1) * (side_ + 1)) {
  constexpr double kFar = std::numeric_limits<double>::max();
  Point low{kFar, kFar}, high{-kFar, -kFar};
  for (const Edge& edge : edges) {
    low = {std::min(low.x, edge.minX), std::min(low.y, edge.minY)};
    high = {std::max(high.x, edge.maxX), std::max(high.y, edge.maxY)};
  }
  origin_ = low;
  cellsPerUnit_ = {side_ / (high.x - low.x), side_ / (high.y - low.y)};

  for (const Edge& edge : edges) {
    if (!edge.disturbed) continue;
    const auto [left, right, bottom, top] = CellsOf(edge);
    ++sums_[IndexOf(left, bottom)];
    --sums_[IndexOf(right, bottom)];
    --sums_[IndexOf(left, top)];
    ++sums_[IndexOf(right, top)];
  }
  Accumulate();

  // Each cell's lower left corner now counts the boxes over it. Its upper right one is to say
  // whether there are any; the first row and column take the zeros of the last.
  std::rotate(sums_.begin(), sums_.end() - IndexOf(1, 1), sums_.end());
  for (int32_t& sum : sums_) sum = sum > 0;
  Accumulate();
}

bool DisturbedArea::Reaches(const Edge& edge) const {
  const auto [left, right, bottom, top] = CellsOf(edge);
  return sums_[IndexOf(right, top)] - sums_[IndexOf(left, top)] >
         sums_[IndexOf(right, bottom)] - sums_[IndexOf(left, bottom)];
}

DisturbedArea::Cells DisturbedArea::CellsOf(const Edge& edge) const {
  const auto cell = [&](double offset, double scale) {
    return std::min(static_cast<int>(offset * scale), side_ - 1);
  };
  return {cell(edge.minX - origin_.x, cellsPerUnit_.x),
          cell(edge.maxX - origin_.x, cellsPerUnit_.x) + 1,
          cell(edge.minY - origin_.y, cellsPerUnit_.y),
          cell(edge.maxY - origin_.y, cellsPerUnit_.y) + 1};
}

void DisturbedArea::Accumulate() {
  for (int row = 0; row <= side_; ++row) {
    int32_t inRow = 0;
    for (int column = 0; column <= side_; ++column) {
      inRow += sums_[IndexOf(column, row)];
      sums_[IndexOf(column, row)] = inRow + (row > 0 ? sums_[IndexOf(column, row - 1)] : 0);
    }
  }
}

}  // namespace arrangement
