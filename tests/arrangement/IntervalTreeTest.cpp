/*
 * Edits an interval tree at random and in ascending order, then checks its answers against a plain
 * map or a size limit. Intervals that contain the value must be reported, but a reported id need
 * only be held, so the tree may add candidates that miss the value.
 */
#include "stock/arrangement/IntervalTree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "support/Dice.h"

namespace {

std::vector<uint32_t> Stab(const arrangement::IntervalTree& tree, double y) {
  std::vector<uint32_t> ids;
  tree.Stab(y, ids);
  std::ranges::sort(ids);
  return ids;
}

TEST(IntervalTree, FindsEveryIntervalThatContainsAValueAndNoneThatWasErased) {
  support::Dice dice(1);
  arrangement::IntervalTree tree;
  std::map<uint32_t, std::pair<double, double>> held;
  for (int step = 0; step < 4000; ++step) {
    const uint32_t id = dice.Whole(0, 600);
    if (const auto old = held.extract(id)) {
      tree.Erase(id, old.mapped().first, old.mapped().second);
    } else {
      const double lo = dice.Whole(0, 50), hi = lo + dice.Whole(0, 8);
      // The id is not held here, so this erase must leave the tree as it was.
      tree.Erase(id, lo, hi);
      tree.Insert(id, lo, hi);
      held[id] = {lo, hi};
    }

    const double y = dice.Whole(-1, 60);
    const std::vector<uint32_t> found = Stab(tree, y);
    for (const uint32_t candidate : found) ASSERT_TRUE(held.contains(candidate)) << step;
    for (const auto& [other, interval] : held) {
      const bool contains = interval.first <= y && y <= interval.second;
      ASSERT_TRUE(!contains || std::ranges::binary_search(found, other)) << step;
    }
  }
}

TEST(IntervalTree, StaysShallowWhenFilledAndEmptiedInOrder) {
  arrangement::IntervalTree tree;
  for (uint32_t id = 0; id < 8192; ++id) tree.Insert(id, id, id + 0.5);
  for (uint32_t id = 0; id < 8192; ++id) {
    // The value is the start of the middle interval left, so one id is the exact answer; the bound
    // limits the extra candidates.
    ASSERT_LE(Stab(tree, (id + 8191) / 2).size(), 2 * 26u) << id;
    tree.Erase(id, id, id + 0.5);
  }
  EXPECT_TRUE(Stab(tree, 0).empty());
}

}  // namespace
