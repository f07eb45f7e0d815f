#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "files/pvByteArray.h"
#include "json/itAbsIterator.h"
#include "json/qdnException.h"
#include "text/pvString.h"

class qdnNodeRep;

// A counted handle to one JSON value. It is never empty and keeps the value's document alive.
// Asking a value for what it is not throws a `qdnException`.
class qdnNode {
 public:
  explicit qdnNode(qdnNodeRep* rep);
  qdnNode(const qdnNode& other);
  qdnNode& operator=(const qdnNode& other);
  ~qdnNode();

  bool is_array() const;
  bool is_object() const;
  uint64_t size() const;

  bool get_bool() const;
  double get_double() const;
  int64_t get_int64() const;
  pvString get_string() const;

  qdnNode get_at(uint64_t index) const;
  qdnNode at(uint64_t index) const;

  // Narrow keys are plain ASCII below '{'; any other is not found.
  bool has_field(const char* key) const;
  qdnNode get_field(const char* key) const;
  void set_field(const char* key, const qdnNode& value);
  void set_field(const pvString& key, const qdnNode& value);

  pvByteArray to_bytes() const;

  // The way to the less common operations.
  qdnNodeRep* rep() const { return rep_; }

 private:
  qdnNodeRep* rep_;
};

using qdnField = std::pair<pvString, qdnNode>;

// One value in one document. Nodes that it hands out refer to its members and elements in place;
// values that it is given are copied deeply.
class qdnNodeRep {
 public:
  virtual ~qdnNodeRep() = default;

  virtual bool is_null() const = 0;
  virtual bool is_bool() const = 0;
  virtual bool is_string() const = 0;
  virtual bool is_array() const = 0;
  virtual bool is_object() const = 0;
  virtual bool is_number() const = 0;
  // How a number is held: 2 is an integer, 2.0 a double.
  virtual bool is_double() const = 0;
  virtual bool is_integer() const = 0;

  virtual bool get_bool() const = 0;
  virtual pvString get_string() const = 0;
  // The members of an object, the elements of an array, else 0.
  virtual uint64_t size() const = 0;
  // A double is truncated toward zero and saturates; a wider integer gives its low 32 bits.
  virtual int32_t get_int() const = 0;
  virtual int64_t get_int64() const = 0;
  virtual double get_double() const = 0;

  virtual qdnNode get_field(const pvString& key) const = 0;
  virtual qdnNode get_at(uint64_t index) const = 0;
  virtual void set_at(uint64_t index, const qdnNode& value) = 0;
  virtual qdnNode field(const pvString& key) = 0;
  virtual qdnNode at(uint64_t index) = 0;
  virtual void remove_field(const pvString& key) = 0;
  virtual void remove_at(uint64_t index) = 0;
  virtual void set_field(const pvString& key, const qdnNode& value) = 0;
  virtual bool has_field(const pvString& key) const = 0;
  // The members in their order.
  virtual std::unique_ptr<itAbsCloneableIterator<qdnField>> fields();

  virtual void add_ref() {}
  virtual void release() {}

  // The compact UTF-8 text.
  virtual pvByteArray to_bytes() const = 0;
};
