#pragma once

#include <deque>
#include <memory>

#include "json/qdnDocument.h"
#include "json/rjnValue.h"

// A document over RapidJSON. Its storage only grows, so a node never dangles. It must be owned by
// a shared pointer, which its nodes then share.
class rjnDocument : public qdnDocument, public std::enable_shared_from_this<rjnDocument> {
 public:
  qdnNode create_null() override;
  qdnNode create_uint(uint32_t value) override;
  qdnNode create_int(int32_t value) override;
  qdnNode create_int64(int64_t value) override;
  qdnNode create_double(double value) override;
  qdnNode create_string(const pvString& value) override;
  qdnNode create_bool(bool value) override;
  qdnNode create_object() override;
  qdnNode create_array(uint64_t size) override;
  qdnNode import_node(const qdnNode& node) override;

  void add_root(const qdnNode& node) override;
  std::unique_ptr<itAbsCloneableIterator<qdnNode>> roots() const override;

  void add_parsed_root(const pvByteArray& text);
  const rjnValue& root_list() const { return roots_; }

  rjnPool& pool() { return pool_; }
  // A node over a value of this document, in place.
  qdnNode node_over(rjnValue& value);
  // Copies into this document's pool.
  rjnValue copy_of(const pvString& text);
  // Throws `refusal` for a node of another implementation.
  rjnValue copy_of(const qdnNode& node, const char* refusal);

 private:
  qdnNode store(rjnValue value);

  rjnPool pool_;
  rjnValue roots_{rapidjson::kArrayType};
  // The free-standing values. A deque keeps their addresses as it grows.
  std::deque<rjnValue> store_;
};
