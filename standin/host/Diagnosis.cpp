/*
 * Works out why a job failed without a message by reading the job file again. It asks in turn
 * whether the file opens, whether it parses as JSON within the nesting limit, and whether its root
 * is an object; the first test that fails gives the answer, and otherwise only the status is left
 * to report.
 */
#include "Diagnosis.h"

#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string_view>

#include "System.h"

namespace zxhost {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr int kKernelNestingLimit = 256;

// Stops the parser where the kernel stops it, and notes whether the root is an object.
struct Outline : rapidjson::BaseReaderHandler<rapidjson::UTF8<>, Outline> {
  bool StartObject() {
    if (depth == 0) rootIsObject = true;
    return StartArray();
  }
  bool EndObject(rapidjson::SizeType count) { return EndArray(count); }
  // Returning false ends the parse with an error. The depth is then 257 and stays so, which later
  // tells this stop from a syntax error.
  bool StartArray() { return ++depth <= kKernelNestingLimit; }
  bool EndArray(rapidjson::SizeType) { return --depth >= 0; }

  int depth = 0;
  bool rootIsObject = false;
};

// "line:column" of the place that follows this text.
std::string PositionAfter(std::string_view text) {
  // Columns count characters, not bytes, by skipping UTF-8 continuation bytes. A line break
  // followed by a two-byte letter gives 2:2, not 2:3.
  const size_t lineStart = text.rfind('\n') + 1;  // No line break wraps round to 0.
  const auto startsCharacter = [](char byte) { return (byte & 0xC0) != 0x80; };
  return std::to_string(std::ranges::count(text, '\n') + 1) + ":" +
         std::to_string(std::ranges::count_if(text.substr(lineStart), startsCharacter) + 1);
}

}  // namespace

std::string ExplainSilentFailure(const std::string& jobFile, int32_t status) {
  const std::ifstream file(PathFromUtf8(jobFile), std::ios::binary);
  if (!file) return jobFile + ": cannot be read";
  std::string text = (std::ostringstream() << file.rdbuf()).str();
  // The parser would take the mark for a syntax error, and it would shift the columns of the first
  // line.
  if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());

  Outline outline;
  rapidjson::MemoryStream input(text.data(), text.size());
  const rapidjson::ParseResult parsed =
      rapidjson::Reader().Parse<rapidjson::kParseValidateEncodingFlag>(input, outline);
  if (parsed.IsError()) {
    const std::string reason = outline.depth > kKernelNestingLimit
                                   ? "The values are nested too deeply."
                                   : rapidjson::GetParseError_En(parsed.Code());
    return jobFile + ":" + PositionAfter(text.substr(0, parsed.Offset())) +
           ": not valid JSON: " + reason;
  }
  if (!outline.rootIsObject) return jobFile + ": a job must be a JSON object";
  return jobFile + ": the kernel failed with status " + std::to_string(status) +
         " and gave no reason; --verbose shows how far it came";
}

}  // namespace zxhost
