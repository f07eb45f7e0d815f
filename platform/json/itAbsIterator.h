#pragma once

#include <memory>

// Walks a sequence: `while (it.next()) Use(it.current());`. It stands at the end when new, when
// reset and when exhausted, and from there `next` moves to the first element.
template <typename T>
class itAbsIterator {
 public:
  virtual bool at_end() const = 0;
  virtual void reset() = 0;
  // True when an element is current.
  virtual bool next() = 0;
  virtual T current() const = 0;
  virtual ~itAbsIterator() = default;
};

// An iterator that can be copied, position and all.
template <typename T>
class itAbsCloneableIterator : public itAbsIterator<T> {
 public:
  virtual std::unique_ptr<itAbsCloneableIterator> clone() const = 0;
};
