#pragma once

#include <array>
#include <cstdint>
#include <tuple>
#include <vector>

namespace arrangement {

// A set of intervals that can be asked which of them contain a value: a red-black tree ordered by
// (lo, hi, id), in which every node knows the largest hi below it. The nodes live in one pool.
class IntervalTree {
 public:
  IntervalTree();

  void Insert(uint32_t id, double lo, double hi);
  // The interval must be given as it was inserted; one that is not there changes nothing.
  void Erase(uint32_t id, double lo, double hi);
  // Appends the id of every interval that contains y, and of some that do not.
  void Stab(double y, std::vector<uint32_t>& ids) const;

 private:
  using Link = uint32_t;
  using Key = std::tuple<double, double, uint32_t>;
  enum Side { kLeft = 0, kRight = 1 };

  // The black leaf that all branches end in, and the parent of the root.
  static constexpr Link kSentinel = 0;

  struct Node {
    Key GetKey() const { return {lo, hi, id}; }

    double lo, hi, maxHi;
    uint32_t id;
    Link parent = kSentinel;
    std::array<Link, 2> child{kSentinel, kSentinel};
    bool black = false;
  };

  static Side Other(Side side) { return side == kLeft ? kRight : kLeft; }
  Side SideOf(Link node) const {
    return pool_[pool_[node].parent].child[kLeft] == node ? kLeft : kRight;
  }

  Link AllocateNode(const Node& node);
  void Replace(Link node, Link replacement);
  void UpdateMaxHi(Link node);
  void Unlink(Link node);
  void FixInsert(Link node);
  void FixErase(Link node);
  // The node moves down to that side.
  void Rotate(Link node, Side side);

  std::vector<Node> pool_;
  std::vector<Link> freeList_;
  Link root_ = kSentinel;
};

}  // namespace arrangement
