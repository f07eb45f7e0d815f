#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "support/TempFolder.h"

namespace support {

// The JSON text of one value. A C++ string becomes a JSON string; Json("...") is taken as it is.
class JsonValue {
 public:
  JsonValue(bool value) : text_(value ? "true" : "false") {}
  template <std::integral Integer>
  JsonValue(Integer value) : text_(std::to_string(value)) {}
  JsonValue(double value);
  JsonValue(const char* value) : JsonValue(std::string(value)) {}
  JsonValue(const std::string& value);

  const std::string& Text() const { return text_; }

 private:
  friend JsonValue Json(std::string_view text);
  JsonValue() = default;

  std::string text_;
};

JsonValue Json(std::string_view text);

// Builds the text of a job file. It starts as a valid job with the identity work plane, a surface
// tolerance of 0.01 and a ball mill: diameter 10, flutes 20, shoulder 30, body 60, shaft 10.
//
//   JobBuilder("ZentrixSwarfOp").Set("stepover", 0.5).Merge(R"({"spiral": true})").Remove("holder")
class JobBuilder {
 public:
  // Without a word the job names no strategy.
  explicit JobBuilder(std::string_view strategy = "");
  // Starts from that job alone. The files it names are not copied.
  static JobBuilder FromText(std::string_view json);
  static JobBuilder FromFile(const std::string& path);

  // Parameters: members of "parameters", or of the root in a job without that member.
  JobBuilder& Set(std::string_view key, const JsonValue& value);
  JobBuilder& Remove(std::string_view key);
  // Sets every member of a JSON object; its outer braces may be left out.
  JobBuilder& Merge(std::string_view members);

  JobBuilder& SetRoot(std::string_view key, const JsonValue& value);
  JobBuilder& RemoveRoot(std::string_view key);
  JobBuilder& MergeRoot(std::string_view members);

  const std::string& Text() const { return text_; }
  // Returns the path of the file.
  std::string Write(const TempFolder& folder, std::string_view name = "job.json") const;

 private:
  std::string text_;
};

}  // namespace support
