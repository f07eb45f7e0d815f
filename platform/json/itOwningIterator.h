#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "json/itSTLIterator.h"

// Walks a vector that it and its clones keep alive.
template <typename T>
class itOwningIterator : public itAbsCloneableIterator<T> {
 public:
  explicit itOwningIterator(std::vector<T> elements)
      : elements_(std::make_shared<const std::vector<T>>(std::move(elements))),
        inner_(elements_->begin(), elements_->end()) {}

  bool at_end() const override { return inner_.at_end(); }
  void reset() override { inner_.reset(); }
  bool next() override { return inner_.next(); }
  T current() const override { return inner_.current(); }
  std::unique_ptr<itAbsCloneableIterator<T>> clone() const override {
    return std::make_unique<itOwningIterator>(*this);
  }

 private:
  std::shared_ptr<const std::vector<T>> elements_;
  itSTLIterator<T> inner_;
};
