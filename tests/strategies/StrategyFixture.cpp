/*
 * Runs example jobs with small changes and compares the engine's parameters with a short text
 * notation. Run merges a change into an example and configures the engine; the Expect methods,
 * Inputs and BoundsOf then read what that run left behind, so they must come after it. Expected
 * text is parsed into names and values, and the names are matched against the full dotted names of
 * the parameter tree. After Check has gone through several cases, the engine holds the last one.
 */
#include "StrategyFixture.h"

#include <gmock/gmock.h>
#include <rapidjson/document.h>

#include <regex>

#include "support/Examples.h"

namespace {

using Settings = std::map<std::string, std::string>;

Settings Parse(const std::string& text) {
  // A value runs to the next semicolon or the end, without trailing blanks, so it can hold commas
  // and line breaks but no semicolon.
  static const std::regex setting(R"(\s*([\w.]+): ([^;]*?)\s*(;|$))");
  Settings settings;
  for (std::sregex_iterator match(text.begin(), text.end(), setting), end; match != end; ++match)
    settings[(*match)[1]] = (*match)[2];
  // One colon is expected for each setting. "A: 1; A: 2" has two colons but leaves one entry in
  // the map, so a repeated name fails here, as does a colon inside a value.
  EXPECT_EQ(std::ssize(settings), std::ranges::count(text, ':'))
      << "malformed or repeated: " << text;
  return settings;
}

void ListNames(const zxParamGroup& group, const std::string& prefix,
               std::vector<std::string>& names) {
  for (const auto& parameter : group.Parameters()) names.push_back(prefix + parameter.name);
  for (const auto& child : group.Children())
    ListNames(child.group, prefix + child.name + ".", names);
}

// Takes the expected settings out of those that are set. A whole dotted name wins over an end.
Settings CheckAndRemove(const zx5axParams& params, const std::string& expected) {
  Settings actual = params.ListSetParameters();
  std::vector<std::string> names;
  ListNames(params, "", names);
  for (const auto& [name, value] : Parse(expected)) {
    // "RadialOffset" is a parameter itself and also the end of
    // "FixtureStockRemainParams.0.RadialOffset"; the exact match settles which is meant. The dot
    // put before an end keeps "Type" from fitting "RampType".
    const bool whole = std::ranges::count(names, name) == 1;
    std::vector<std::string> fitting;
    for (const std::string& full : names) {
      if (whole ? full == name : full.ends_with("." + name)) fitting.push_back(full);
    }
    EXPECT_THAT(fitting, testing::SizeIs(1)) << "the name " << name;
    if (fitting.empty()) continue;
    // Taking the entry out leaves the unexpected settings for the caller. A parameter that is not
    // set gives an empty node and compares as "-".
    const auto found = actual.extract(fitting.front());
    EXPECT_EQ(found ? found.mapped() : "-", value) << fitting.front();
  }
  return actual;
}

std::vector<std::string> NullMembers(const std::string& members) {
  rapidjson::Document object;
  object.Parse(("{" + members + "}").c_str());
  std::vector<std::string> names;
  for (const auto& member : object.GetObject()) {
    if (member.value.IsNull()) names.emplace_back(member.name.GetString());
  }
  return names;
}

}  // namespace

std::string In(const std::string& block, const std::string& settings) {
  std::string text;
  for (const auto& [name, value] : Parse(settings))
    text += block + "." + name + ": " + value + "; ";
  return text;
}

std::string InEachMove(const std::string& settings, const std::vector<std::string>& links) {
  std::string text;
  for (const std::string& link : links)
    text += In(link + ".SmallMoveHandling", settings) + In(link + ".LargeMoveHandling", settings);
  return text;
}

std::string StrategyFixture::Run(const std::string& example, const Case& change) {
  support::JobBuilder job = support::Example(example, folder);
  job.Merge("{" + change.change + "}").MergeRoot("{" + change.root + "}");
  // Merging leaves the null members in the job as nulls, so they are removed afterwards to make
  // the keys really absent.
  for (const std::string& key : NullMembers(change.change)) job.Remove(key);
  for (const std::string& key : NullMembers(change.root)) job.RemoveRoot(key);
  return support::FailureOf([&] { Configure(job); });
}

void StrategyFixture::Check(const std::string& example, const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(example + " with " + c.change + " " + c.root);
    EXPECT_EQ(Run(example, c), c.failure);
    // Settings are compared even after a failed run; a case without settings compares nothing.
    ExpectSettings(c.settings);
    if (c.failure.empty()) {
      EXPECT_EQ(host.warnings, c.warnings);
    }
  }
}

void StrategyFixture::CheckWords(const std::string& example, const std::string& key,
                                 const std::string& setting,
                                 const std::map<std::string, int>& numbers) {
  for (const auto& [word, number] : numbers) {
    Check(example, {{.change = '"' + key + R"(": ")" + word + '"',
                     .settings = setting + ": " + std::to_string(number)}});
  }
}

void StrategyFixture::ExpectSettings(const std::string& settings) {
  CheckAndRemove(Engine().GetMachParam(), settings);
}

void StrategyFixture::ExpectAllSettings(const std::string& settings) {
  Settings rest = CheckAndRemove(Engine().GetMachParam(), settings);
  // An erased name that was not set does no harm, so these five may be set or not.
  for (const char* name :
       {"WorkPlane", "FeedRate", "PlungeFeedRate", "RetractFeedRate", "RapidFeedrate"})
    rest.erase(name);
  EXPECT_THAT(rest, testing::IsEmpty());
}

std::map<std::string, std::string> StrategyFixture::Inputs() {
  std::map<std::string, std::string> inputs;
  for (const auto& [name, input] : Engine().GetInputs()) {
    // The entry is made before anything is counted, so an input without geometry is still listed,
    // with an empty text.
    std::string& text = inputs[name];
    const auto count = [&](size_t size, const char* what) {
      if (size > 0) text += (text.empty() ? "" : ", ") + std::to_string(size) + what;
    };
    count(input.AllMeshes().Size(), " meshes");
    count(input.surfaces ? input.surfaces->Size() : 0, " surfaces");
    count(input.curves ? input.curves->Size() : 0, " curves");
  }
  return inputs;
}

cadcam::zx3dBoundingBox StrategyFixture::BoundsOf(const std::string& input) {
  cadcam::zx3dBoundingBox box;
  for (const cadcam::zxMesh& mesh : Engine().GetInput(input).AllMeshes()) {
    for (const cadcam::zxPoint3d& point : mesh.GetPoints()) box.Add(point);
  }
  return box;
}
