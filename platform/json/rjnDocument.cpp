#include "json/rjnDocument.h"

#include <limits>
#include <new>
#include <utility>
#include <vector>

#include "json/itOwningIterator.h"
#include "json/rjnException.h"
#include "json/rjnNodeRep.h"

using rapidjson::SizeType;

qdnNode rjnDocument::create_null() { return store(rjnValue()); }
qdnNode rjnDocument::create_uint(uint32_t value) { return store(rjnValue(value)); }
qdnNode rjnDocument::create_int(int32_t value) { return store(rjnValue(value)); }
qdnNode rjnDocument::create_int64(int64_t value) { return store(rjnValue(value)); }
qdnNode rjnDocument::create_double(double value) { return store(rjnValue(value)); }
qdnNode rjnDocument::create_string(const pvString& value) { return store(copy_of(value)); }
qdnNode rjnDocument::create_bool(bool value) { return store(rjnValue(value)); }
qdnNode rjnDocument::create_object() { return store(rjnValue(rapidjson::kObjectType)); }

qdnNode rjnDocument::create_array(uint64_t size) {
  if (size > std::numeric_limits<SizeType>::max()) throw std::bad_array_new_length();
  rjnValue array(rapidjson::kArrayType);
  array.Reserve(static_cast<SizeType>(size), pool_);
  while (array.Size() < size) array.PushBack(rjnValue(), pool_);
  return store(std::move(array));
}

qdnNode rjnDocument::import_node(const qdnNode& node) {
  return store(copy_of(node, "Node should be an rjnNodeRep"));
}

void rjnDocument::add_root(const qdnNode& node) {
  roots_.PushBack(copy_of(node, "Rep should be an rjn rep."), pool_);
}

std::unique_ptr<itAbsCloneableIterator<qdnNode>> rjnDocument::roots() const {
  // Like a pointer's, the constness of a document does not reach the values behind its nodes.
  auto& self = const_cast<rjnDocument&>(*this);
  std::vector<qdnNode> nodes;
  for (rjnValue& root : self.roots_.GetArray()) nodes.push_back(self.node_over(root));
  return std::make_unique<itOwningIterator<qdnNode>>(std::move(nodes));
}

void rjnDocument::add_parsed_root(const pvByteArray& text) {
  roots_.PushBack(rjnParse(text, pool_), pool_);
}

qdnNode rjnDocument::node_over(rjnValue& value) {
  return wrap(new rjnNodeRep(shared_from_this(), value));
}

rjnValue rjnDocument::copy_of(const pvString& text) {
  return {text.is_null() ? U"" : text.data(), static_cast<SizeType>(text.length()), pool_};
}

rjnValue rjnDocument::copy_of(const qdnNode& node, const char* refusal) {
  const auto* rep = dynamic_cast<const rjnNodeRep*>(node.rep());
  if (!rep) throw rjnException(refusal);
  return {rep->value(), pool_};
}

qdnNode rjnDocument::store(rjnValue value) {
  return node_over(store_.emplace_back(std::move(value)));
}
