#include "json/qdnNode.h"

namespace {

// A refused key turns into the error text, which is then looked up like any other.
pvString Key(const char* key) {
  auto ignored = pvTextStatus::Valid;
  return {pvString::Ascii{}, key, ignored};
}

}  // namespace

qdnNode::qdnNode(qdnNodeRep* rep) : rep_(rep) { rep_->add_ref(); }

qdnNode::qdnNode(const qdnNode& other) : qdnNode(other.rep_) {}

qdnNode& qdnNode::operator=(const qdnNode& other) {
  if (this == &other) return *this;
  other.rep_->add_ref();
  std::exchange(rep_, other.rep_)->release();
  return *this;
}

qdnNode::~qdnNode() { rep_->release(); }

bool qdnNode::is_array() const { return rep_->is_array(); }
bool qdnNode::is_object() const { return rep_->is_object(); }
uint64_t qdnNode::size() const { return rep_->size(); }

bool qdnNode::get_bool() const { return rep_->get_bool(); }
double qdnNode::get_double() const { return rep_->get_double(); }
int64_t qdnNode::get_int64() const { return rep_->get_int64(); }
pvString qdnNode::get_string() const { return rep_->get_string(); }

qdnNode qdnNode::get_at(uint64_t index) const { return rep_->get_at(index); }
qdnNode qdnNode::at(uint64_t index) const { return rep_->at(index); }

bool qdnNode::has_field(const char* key) const { return rep_->has_field(Key(key)); }
qdnNode qdnNode::get_field(const char* key) const { return rep_->field(Key(key)); }
void qdnNode::set_field(const char* key, const qdnNode& value) { set_field(Key(key), value); }
void qdnNode::set_field(const pvString& key, const qdnNode& value) { rep_->set_field(key, value); }

pvByteArray qdnNode::to_bytes() const { return rep_->to_bytes(); }

std::unique_ptr<itAbsCloneableIterator<qdnField>> qdnNodeRep::fields() {
  throw qdnNotImplementedException();
}
