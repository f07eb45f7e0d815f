/*
 * Inserts and erases walk down by key, change the tree at one place, and then restore its balance
 * by recolouring and rotating, keeping maxHi right as they go. A stab uses maxHi to pass over
 * subtrees that end too low. Nodes name each other by index, so links survive growth of the pool,
 * while references into it may not. Slots of erased nodes are reused before the pool grows.
 */
#include "stock/arrangement/IntervalTree.h"

#include <algorithm>
#include <limits>

namespace arrangement {
namespace {

constexpr size_t kFirstCapacity = 256;
// Far above twice the height of any tree that fits in memory.
constexpr size_t kStackSize = 256;
constexpr double kBelowAll = -std::numeric_limits<double>::infinity();

}  // namespace

IntervalTree::IntervalTree() {
  pool_.reserve(kFirstCapacity);
  // Takes index 0, which is kSentinel. Its maxHi loses every comparison, so UpdateMaxHi need not
  // check for missing children.
  pool_.push_back({.lo = 0, .hi = 0, .maxHi = kBelowAll, .id = 0, .black = true});
}

void IntervalTree::Insert(uint32_t id, double lo, double hi) {
  // This may move the pool, so it comes before any pointer into a node is taken.
  const Link node = AllocateNode({.lo = lo, .hi = hi, .maxHi = hi, .id = id});
  Link* place = &root_;
  while (*place != kSentinel) {
    Node& above = pool_[*place];
    above.maxHi = std::max(above.maxHi, hi);
    pool_[node].parent = *place;
    place = &above.child[Key(lo, hi, id) < above.GetKey() ? kLeft : kRight];
  }
  *place = node;
  FixInsert(node);
}

void IntervalTree::Erase(uint32_t id, double lo, double hi) {
  Link node = root_;
  while (node != kSentinel && pool_[node].id != id)
    node = pool_[node].child[Key(lo, hi, id) < pool_[node].GetKey() ? kLeft : kRight];
  if (node == kSentinel) return;

  Node& found = pool_[node];
  if (found.child[kLeft] != kSentinel && found.child[kRight] != kSentinel) {
    node = found.child[kLeft];
    while (pool_[node].child[kRight] != kSentinel) node = pool_[node].child[kRight];
    // The found node keeps its links and colour and takes the key of its predecessor, which has no
    // right child. Unlink then corrects its maxHi on the way up.
    std::tie(found.lo, found.hi, found.id) = pool_[node].GetKey();
  }
  Unlink(node);
}

// With y = 2 at a node (4, 6), the id is appended unchecked, the right subtree is skipped because
// every lo there is at least 4, and a left subtree with maxHi 9 is entered.
void IntervalTree::Stab(double y, std::vector<uint32_t>& ids) const {
  std::array<Link, kStackSize> stack;
  size_t size = 0;
  if (root_ != kSentinel) stack[size++] = root_;
  while (size > 0) {
    const Node& node = pool_[stack[--size]];
    const auto [left, right] = node.child;
    ids.push_back(node.id);
    if (right != kSentinel && y >= node.lo) stack[size++] = right;
    if (left != kSentinel && pool_[left].maxHi >= y) stack[size++] = left;
  }
}

IntervalTree::Link IntervalTree::AllocateNode(const Node& node) {
  if (freeList_.empty()) {
    pool_.push_back(node);
    return static_cast<Link>(pool_.size() - 1);
  }
  const Link reused = freeList_.back();
  freeList_.pop_back();
  pool_[reused] = node;
  return reused;
}

// Also the sentinel learns its parent here, which is how the repair after an erase finds its way
// up.
void IntervalTree::Replace(Link node, Link replacement) {
  const Link parent = pool_[node].parent;
  (parent == kSentinel ? root_ : pool_[parent].child[SideOf(node)]) = replacement;
  pool_[replacement].parent = parent;
}

void IntervalTree::UpdateMaxHi(Link node) {
  Node& n = pool_[node];
  n.maxHi = std::max({n.hi, pool_[n.child[kLeft]].maxHi, pool_[n.child[kRight]].maxHi});
}

// The node has at most one child.
void IntervalTree::Unlink(Link node) {
  const auto [left, right] = pool_[node].child;
  const Link child = left != kSentinel ? left : right;
  Replace(node, child);
  for (Link above = pool_[node].parent; above != kSentinel; above = pool_[above].parent)
    UpdateMaxHi(above);
  // Losing a red node leaves the number of blacks on each path as it was.
  if (pool_[node].black) FixErase(child);
  freeList_.push_back(node);
}

void IntervalTree::FixInsert(Link node) {
  // A red parent is never the root, so the grandparent is a real node.
  while (!pool_[pool_[node].parent].black) {
    Link parent = pool_[node].parent;
    const Link grandparent = pool_[parent].parent;
    const Side side = SideOf(parent);
    const Link uncle = pool_[grandparent].child[Other(side)];
    pool_[grandparent].black = false;
    if (!pool_[uncle].black) {
      pool_[parent].black = pool_[uncle].black = true;
      node = grandparent;
      continue;
    }
    // An inner node is first turned outwards, or the second rotation would only move the two reds
    // across.
    if (SideOf(node) != side) {
      Rotate(parent, side);
      std::swap(node, parent);
    }
    pool_[parent].black = true;
    Rotate(grandparent, Other(side));
  }
  pool_[root_].black = true;
}

// The node carries an extra black, which moves up until a red node or a rotation takes it.
void IntervalTree::FixErase(Link node) {
  while (node != root_ && pool_[node].black) {
    const Link parent = pool_[node].parent;
    const Side near = SideOf(node), far = Other(near);
    // Looked up afresh at each call, since the rotations below change who the sibling is.
    const auto sibling = [&]() -> Node& { return pool_[pool_[parent].child[far]]; };
    const auto nephew = [&](Side side) -> Node& { return pool_[sibling().child[side]]; };

    if (!sibling().black) {
      std::swap(sibling().black, pool_[parent].black);
      Rotate(parent, near);
    }
    if (nephew(near).black && nephew(far).black) {
      sibling().black = false;
      node = parent;
      continue;
    }
    if (nephew(far).black) {
      std::swap(sibling().black, nephew(near).black);
      Rotate(pool_[parent].child[far], far);
    }
    sibling().black = pool_[parent].black;
    pool_[parent].black = nephew(far).black = true;
    Rotate(parent, near);
    node = root_;
  }
  pool_[node].black = true;
}

void IntervalTree::Rotate(Link node, Side side) {
  const Link rising = pool_[node].child[Other(side)];
  const Link handedOver = pool_[rising].child[side];
  Replace(node, rising);
  pool_[node].child[Other(side)] = handedOver;
  if (handedOver != kSentinel) pool_[handedOver].parent = node;
  pool_[rising].child[side] = node;
  pool_[node].parent = rising;
  // The lower node comes first, as the risen one reads its maxHi.
  UpdateMaxHi(node);
  UpdateMaxHi(rising);
}

}  // namespace arrangement
