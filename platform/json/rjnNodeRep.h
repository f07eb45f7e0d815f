#pragma once

#include <memory>

#include "json/qdnNode.h"
#include "json/rjnDocument.h"

// One value of an `rjnDocument`, which it keeps alive. It goes with the last node that holds it.
class rjnNodeRep final : public qdnNodeRep {
 public:
  rjnNodeRep(std::shared_ptr<rjnDocument> document, rjnValue& value);

  const rjnValue& value() const { return value_; }

  bool is_null() const override { return value_.IsNull(); }
  bool is_bool() const override { return value_.IsBool(); }
  bool is_string() const override { return value_.IsString(); }
  bool is_array() const override { return value_.IsArray(); }
  bool is_object() const override { return value_.IsObject(); }
  bool is_number() const override { return value_.IsNumber(); }
  bool is_double() const override { return value_.IsDouble(); }
  bool is_integer() const override { return value_.IsInt64() || value_.IsUint64(); }

  bool get_bool() const override;
  pvString get_string() const override;
  uint64_t size() const override;
  int32_t get_int() const override;
  int64_t get_int64() const override;
  double get_double() const override;

  qdnNode get_field(const pvString& key) const override;
  qdnNode get_at(uint64_t index) const override;
  void set_at(uint64_t index, const qdnNode& value) override;
  qdnNode field(const pvString& key) override { return get_field(key); }
  qdnNode at(uint64_t index) override { return get_at(index); }
  void remove_field(const pvString& key) override;
  void remove_at(uint64_t index) override;
  void set_field(const pvString& key, const qdnNode& value) override;
  bool has_field(const pvString& key) const override;
  std::unique_ptr<itAbsCloneableIterator<qdnField>> fields() override;

  void add_ref() override { ++references_; }
  void release() override;

  pvByteArray to_bytes() const override;

 private:
  void require_number(const char* refusal) const;
  rjnValue& element(uint64_t index) const;
  rjnValue::MemberIterator find_member(const pvString& key) const;
  rjnValue::MemberIterator member(const pvString& key) const;

  std::shared_ptr<rjnDocument> document_;
  rjnValue& value_;
  uint32_t references_ = 0;
};
