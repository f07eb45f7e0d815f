#pragma once

#include <cstdint>
#include <memory>

#include "json/itAbsIterator.h"
#include "json/qdnNode.h"
#include "text/pvString.h"

// Makes JSON values and holds a list of roots. A new value stands free until a copy of it is
// stored with `set_field`, `set_at` or `add_root`.
class qdnDocument {
 public:
  virtual qdnNode create_null() = 0;
  virtual qdnNode create_uint(uint32_t value) = 0;
  virtual qdnNode create_int(int32_t value) = 0;
  virtual qdnNode create_int64(int64_t value) = 0;
  virtual qdnNode create_double(double value) = 0;
  virtual qdnNode create_string(const pvString& value) = 0;
  virtual qdnNode create_bool(bool value) = 0;
  virtual qdnNode create_object() = 0;
  // An array of `size` nulls.
  virtual qdnNode create_array(uint64_t size) = 0;
  // A deep copy of a value of any document.
  virtual qdnNode import_node(const qdnNode& node) = 0;

  virtual void add_root(const qdnNode& node) = 0;
  // The nodes refer to the roots in place: take them after the last `add_root`.
  virtual std::unique_ptr<itAbsCloneableIterator<qdnNode>> roots() const = 0;

  virtual ~qdnDocument() = default;
  virtual qdnNode wrap(qdnNodeRep* rep) const { return qdnNode(rep); }
};
