#include "json/rjnNodeRep.h"

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "json/itOwningIterator.h"
#include "json/rjnException.h"

namespace {

constexpr char kNotAnObject[] = "Should be an object";
constexpr char kForeignValue[] = "should be an rjnNodeRep";

void Require(bool condition, const char* refusal) {
  if (!condition) throw rjnException(pvMBString::from_literal(refusal));
}

std::u32string_view Text(const rjnValue& value) {
  return {value.GetString(), value.GetStringLength()};
}

// Saturates, so that a range check further on refuses a huge value instead of seeing any other.
template <typename Integer>
Integer Truncated(double value) {
  using Limits = std::numeric_limits<Integer>;
  if (std::isnan(value)) return 0;
  if (value <= static_cast<double>(Limits::min())) return Limits::min();
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  return static_cast<Integer>(value);
}

}  // namespace

rjnNodeRep::rjnNodeRep(std::shared_ptr<rjnDocument> document, rjnValue& value)
    : document_(std::move(document)), value_(value) {}

bool rjnNodeRep::get_bool() const {
  Require(is_bool(), "Should be a bool");
  return value_.GetBool();
}

pvString rjnNodeRep::get_string() const {
  Require(is_string(), "Should be a string.");
  return pvString(Text(value_));
}

uint64_t rjnNodeRep::size() const {
  if (is_object()) return value_.MemberCount();
  return is_array() ? value_.Size() : 0;
}

int32_t rjnNodeRep::get_int() const {
  require_number("Should be a number.");
  if (is_double()) return Truncated<int32_t>(value_.GetDouble());
  return static_cast<int32_t>(value_.GetInt64());
}

int64_t rjnNodeRep::get_int64() const {
  require_number("Should be an int.");
  return is_double() ? Truncated<int64_t>(value_.GetDouble()) : value_.GetInt64();
}

double rjnNodeRep::get_double() const {
  require_number("Should be a double.");
  return value_.GetDouble();
}

qdnNode rjnNodeRep::get_field(const pvString& key) const {
  return document_->node_over(member(key)->value);
}

qdnNode rjnNodeRep::get_at(uint64_t index) const { return document_->node_over(element(index)); }

void rjnNodeRep::set_at(uint64_t index, const qdnNode& value) {
  rjnValue& target = element(index);
  target = document_->copy_of(value, kForeignValue);
}

void rjnNodeRep::remove_field(const pvString& key) { value_.EraseMember(member(key)); }

void rjnNodeRep::remove_at(uint64_t index) { value_.Erase(&element(index)); }

void rjnNodeRep::set_field(const pvString& key, const qdnNode& value) {
  Require(is_object(), "Should be an object.");
  rjnValue copy = document_->copy_of(value, kForeignValue);
  if (const auto existing = find_member(key); existing != value_.MemberEnd())
    existing->value = std::move(copy);
  else
    value_.AddMember(document_->copy_of(key), std::move(copy), document_->pool());
}

bool rjnNodeRep::has_field(const pvString& key) const {
  const auto found = find_member(key);
  return found != value_.MemberEnd();
}

std::unique_ptr<itAbsCloneableIterator<qdnField>> rjnNodeRep::fields() {
  Require(is_object(), kNotAnObject);
  std::vector<qdnField> members;
  for (auto at = value_.MemberBegin(); at != value_.MemberEnd(); ++at)
    members.emplace_back(pvString(Text(at->name)), document_->node_over(at->value));
  return std::make_unique<itOwningIterator<qdnField>>(std::move(members));
}

void rjnNodeRep::release() {
  if (--references_ == 0) delete this;
}

pvByteArray rjnNodeRep::to_bytes() const {
  const auto text = rjnWriteCompact(value_);
  Require(text.has_value(), "Value should be a number.");
  return *text;
}

void rjnNodeRep::require_number(const char* refusal) const {
  Require(is_number(), refusal);
  Require(is_double() || value_.IsInt64(), "Value should be a number.");
}

rjnValue& rjnNodeRep::element(uint64_t index) const {
  Require(is_array(), "Should be an array.");
  Require(index < size(), "Index should be within bounds.");
  return value_[static_cast<rapidjson::SizeType>(index)];
}

rjnValue::MemberIterator rjnNodeRep::find_member(const pvString& key) const {
  Require(is_object(), kNotAnObject);
  auto at = value_.MemberBegin();
  while (at != value_.MemberEnd() && Text(at->name) != key.view()) ++at;
  return at;
}

rjnValue::MemberIterator rjnNodeRep::member(const pvString& key) const {
  const auto found = find_member(key);
  Require(found != value_.MemberEnd(), "Should have field");
  return found;
}
