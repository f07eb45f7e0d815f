/*
 * Edits a job as text: each change parses it, alters the tree and prints it back, so no tree
 * outlives a call. Set and SetRoot turn key and value into one member and go on through Merge and
 * MergeRoot to Merged, while the two removals use Without. Both helpers find their target through
 * ObjectAt. A change that throws leaves the builder with its old text, since that is assigned
 * last.
 */
#include "support/JobBuilder.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace support {
namespace {

using rapidjson::Document;
using rapidjson::Value;

constexpr std::string_view kDefaultJob = R"({
  "workPlane": [[1, 0, 0, 0], [0, 1, 0, 0], [0, 0, 1, 0], [0, 0, 0, 1]],
  "parameters": {
    "surfaceTolerance": 0.01,
    "cutterDiameter": 10, "cornerRadius": 5, "taperAngle": 0,
    "fluteLength": 20, "shoulderLength": 30, "bodyLength": 60, "shaftDiameter": 10
  }
})";

Document Parse(std::string_view text) {
  Document document;
  // Full precision reads each double to its nearest value, so numbers don't drift over repeated
  // edits.
  document.Parse<rapidjson::kParseFullPrecisionFlag>(text.data(), text.size());
  if (document.HasParseError()) throw std::invalid_argument("Not JSON: " + std::string(text));
  return document;
}

std::string Print(const Value& value) {
  rapidjson::StringBuffer buffer;
  rapidjson::Writer writer(buffer);
  // The writer refuses NaN and infinity, which end up here.
  if (!value.Accept(writer)) throw std::invalid_argument("JSON has no such number");
  return {buffer.GetString(), buffer.GetSize()};
}

enum class Level { Root, Parameters };

// In a job without "parameters" both levels mean the root.
Value& ObjectAt(Document& job, Level level) {
  Value& object = level == Level::Root || !job.HasMember("parameters") ? job : job["parameters"];
  if (!object.IsObject()) throw std::invalid_argument("Not an object: " + Print(object));
  return object;
}

std::string Merged(std::string_view jobText, Level level, std::string_view members) {
  // Bare members get braces so that they parse: "stepover":0.5 becomes {"stepover":0.5}, and empty
  // text becomes {}, which changes nothing.
  const size_t first = members.find_first_not_of(" \n");
  const bool hasBraces = first != std::string_view::npos && members[first] == '{';
  Document changes = Parse(hasBraces ? std::string(members) : "{" + std::string(members) + "}");
  Document job = Parse(jobText);
  Value& object = ObjectAt(job, level);
  for (auto change = changes.MemberBegin(); change != changes.MemberEnd(); ++change) {
    // AddMember doesn't look for an existing key, so the old member must go first. Of a key given
    // twice in the changes, the last wins.
    object.EraseMember(change->name);
    // This moves the value but not the memory behind it, so the changes document must live until
    // Print is done.
    object.AddMember(change->name, change->value, job.GetAllocator());
  }
  return Print(job);
}

std::string Without(std::string_view jobText, Level level, std::string_view key) {
  Document job = Parse(jobText);
  ObjectAt(job, level).EraseMember(std::string(key).c_str());
  return Print(job);
}

std::string Member(std::string_view key, const JsonValue& value) {
  return JsonValue(std::string(key)).Text() + ":" + value.Text();
}

}  // namespace

JsonValue::JsonValue(double value) : text_(Print(Value(value))) {}

// StringRef only points at the characters, which outlive the call to Print. Passing the size keeps
// embedded zeros.
JsonValue::JsonValue(const std::string& value)
    : text_(Print(Value(rapidjson::StringRef(value.data(), value.size())))) {}

JsonValue Json(std::string_view text) {
  JsonValue value;
  value.text_ = text;
  return value;
}

JobBuilder::JobBuilder(std::string_view strategy) : text_(kDefaultJob) {
  if (!strategy.empty()) SetRoot("strategy", std::string(strategy));
}

JobBuilder JobBuilder::FromText(std::string_view json) {
  JobBuilder job;
  // The text isn't parsed before the first edit, so Write can put out a malformed job unchanged.
  job.text_ = json;
  return job;
}

JobBuilder JobBuilder::FromFile(const std::string& path) {
  std::ifstream file(PathFromUtf8(path), std::ios::binary);
  if (!file) throw std::invalid_argument("Cannot read " + path);
  return FromText(std::string(std::istreambuf_iterator<char>(file), {}));
}

JobBuilder& JobBuilder::Set(std::string_view key, const JsonValue& value) {
  return Merge(Member(key, value));
}

JobBuilder& JobBuilder::Remove(std::string_view key) {
  text_ = Without(text_, Level::Parameters, key);
  return *this;
}

JobBuilder& JobBuilder::Merge(std::string_view members) {
  text_ = Merged(text_, Level::Parameters, members);
  return *this;
}

JobBuilder& JobBuilder::SetRoot(std::string_view key, const JsonValue& value) {
  return MergeRoot(Member(key, value));
}

JobBuilder& JobBuilder::RemoveRoot(std::string_view key) {
  text_ = Without(text_, Level::Root, key);
  return *this;
}

JobBuilder& JobBuilder::MergeRoot(std::string_view members) {
  text_ = Merged(text_, Level::Root, members);
  return *this;
}

std::string JobBuilder::Write(const TempFolder& folder, std::string_view name) const {
  return folder.Write(name, text_);
}

}  // namespace support
