#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "stock/arrangement/PlanarArrangement.h"

namespace arrangement {

// The cells of a coarse grid that the boxes of disturbed edges reach. Elsewhere there is nothing
// left to snap, so that a later round costs only as much as the one before it has changed.
class DisturbedArea {
 public:
  using Edge = PlanarArrangement::Edge;

  explicit DisturbedArea(std::span<const Edge> edges);

  // True for every edge whose box overlaps that of a disturbed one, and for some others.
  bool Reaches(const Edge& edge) const;

 private:
  // Half-open ranges of columns and rows.
  struct Cells {
    int left, right, bottom, top;
  };

  Cells CellsOf(const Edge& edge) const;
  int IndexOf(int column, int row) const { return row * (side_ + 1) + column; }
  void Accumulate();

  int side_;
  Point origin_;
  Point cellsPerUnit_;
  // At each corner of the grid, the number of reached cells to the left of and below it.
  std::vector<int32_t> sums_;
};

}  // namespace arrangement
