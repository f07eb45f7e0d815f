#pragma once

#include <memory>
#include <vector>

#include "json/itAbsIterator.h"

// Walks a range of a vector that somebody else keeps alive.
template <typename T>
class itSTLIterator : public itAbsCloneableIterator<T> {
 public:
  using Position = typename std::vector<T>::const_iterator;

  itSTLIterator(Position begin, Position end) : current_(end), begin_(begin), end_(end) {}

  bool at_end() const override { return current_ == end_; }
  void reset() override { current_ = end_; }
  bool next() override {
    current_ = at_end() ? begin_ : current_ + 1;
    return !at_end();
  }
  T current() const override { return *current_; }
  std::unique_ptr<itAbsCloneableIterator<T>> clone() const override {
    return std::make_unique<itSTLIterator>(*this);
  }

 private:
  Position current_;
  Position begin_;
  Position end_;
};
