// A seeded stretch of two sweeps over the examples. ZX_SEEDS=100000 tries every value of every job.

#include <rapidjson/document.h>
#include <rapidjson/pointer.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "hostile/HostileFixture.h"
#include "support/Dice.h"

namespace {

using support::Dice;

struct Change {
  std::string pointer;
  std::string json;  // Empty to remove the value.
};

void ListChanges(const rapidjson::Value& value, const std::string& pointer,
                 std::vector<Change>& changes) {
  if (!pointer.empty()) {
    for (const char* json : {"", "null", "\"text\"", "[]", "[1]", "0", "-1", "1e-300", "1e308"})
      changes.push_back({pointer, json});
  }
  if (value.IsObject()) {
    for (const auto& member : value.GetObject())
      ListChanges(member.value, pointer + "/" + member.name.GetString(), changes);
  } else if (value.IsArray()) {
    for (rapidjson::SizeType i = 0; i < value.Size(); ++i)
      ListChanges(value[i], pointer + "/" + std::to_string(i), changes);
  }
}

rapidjson::Document Parse(const std::string& json) {
  rapidjson::Document document;
  document.Parse(json.c_str());
  return document;
}

std::string Changed(const std::string& jobText, const Change& change) {
  rapidjson::Document job = Parse(jobText);
  const rapidjson::Pointer pointer(change.pointer.c_str());
  if (change.json.empty()) {
    pointer.Erase(job);
  } else {
    pointer.Set(job, rapidjson::Value(Parse(change.json), job.GetAllocator()));
  }
  rapidjson::StringBuffer text;
  rapidjson::Writer writer(text);
  job.Accept(writer);
  return text.GetString();
}

// Cuts the file short, or overwrites a few bytes of it with noise or with the ends of a range.
std::string Damaged(std::string bytes, Dice& dice) {
  const auto anywhere = [&] { return dice.Whole(0, static_cast<int>(bytes.size()) - 1); };
  if (dice.Whole(0, 4) == 0) return bytes.substr(0, anywhere());
  for (int count = dice.Whole(1, 3); count > 0; --count) {
    const int values[] = {0x00, 0x7F, 0x80, 0xFF, dice.Whole(0, 255), dice.Whole(0, 255)};
    const int value = values[dice.Whole(0, 5)];
    bytes[anywhere()] = static_cast<char>(value);
  }
  return bytes;
}

class BadInput : public HostileFixture, public testing::WithParamInterface<const char*> {
 protected:
  BadInput() {
    const std::string restSource = "multi-axis-finishing";
    EXPECT_TRUE(Succeeds(support::Example(restSource, folder).Write(folder, restSource + ".json")));
  }
  ~BadInput() override {
    RecordProperty("toolpaths", toolpaths_);
    RecordProperty("errors", errors_);
  }

  void Try(const std::string& jobText) {
    ++(Succeeds(folder.Write("job.json", jobText)) ? toolpaths_ : errors_);
    ExpectProcessorIsUnharmed();
  }

  const std::string job = support::Example(GetParam(), folder).Text();

 private:
  int toolpaths_ = 0;
  int errors_ = 0;
};

TEST_P(BadInput, InTheJobEndsInAToolpathOrAnError) {
  std::vector<Change> changes;
  ListChanges(Parse(job), "", changes);
  Dice dice(static_cast<uint32_t>(changes.size()));
  for (uint32_t left = support::SeedCount(8); left > 0 && !changes.empty(); --left) {
    std::swap(changes[dice.Whole(0, static_cast<int>(changes.size()) - 1)], changes.back());
    SCOPED_TRACE(changes.back().pointer + " = " + changes.back().json);
    Try(Changed(job, changes.back()));
    changes.pop_back();
  }
}

TEST_P(BadInput, InAModelOrCurveFileEndsInAToolpathOrAnError) {
  const rapidjson::Document document = Parse(job);
  const rapidjson::Value* curves = rapidjson::Pointer("/restContainmentPaths/0").Get(document);
  const std::string name = (curves != nullptr ? *curves : document["surface"]).GetString();
  const std::string whole = folder.Read(name);
  for (uint32_t seed = 0; seed < std::min(support::SeedCount(4), 1000U); ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Dice dice(seed + static_cast<uint32_t>(job.size()) * 1000);
    folder.Write(name, Damaged(whole, dice));
    Try(job);
  }
}

INSTANTIATE_TEST_SUITE_P(Examples, BadInput, testing::ValuesIn(support::kExamples));

}  // namespace
