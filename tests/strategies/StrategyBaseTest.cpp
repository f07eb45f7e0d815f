/*
 * Calls the methods a strategy inherits from zxiStrategyBase, through a subclass that adds nothing
 * of its own. The fixture loads a job, the subclass is built on it, and its answers are read
 * directly, without configuring an engine. Covered are the wording of engine errors and the paths
 * of files named in the job's root.
 */
#include <gmock/gmock.h>

#include "strategies/zxiStrategyBase.h"
#include "support/JobFixture.h"

namespace {

using namespace support;
using testing::HasSubstr;
using testing::StartsWith;
using StrategyBase = JobFixture;

class IdleStrategy : public zxiStrategyBase {
 public:
  // The "%s" in the name shows up unchanged in the expected messages, so the name must never be
  // used as a format string.
  explicit IdleStrategy(zxiJob& job)
      : zxiStrategyBase(&job, job.GetPlatform(), job.GetReporter(), "Idle 100%s") {}
  void Configure(zxGeoLib&) override {}
};

TEST_F(StrategyBase, ExplainsTheEngineErrorsItKnowsAndLeavesTheRestToTheEngine) {
  const IdleStrategy strategy(Load(JobBuilder()));
  for (const auto& [code, phrase] : {std::pair{2189, "with the given inputs"},
                                     {8511, "manually specifying drive curves"},
                                     {8547, "offset to the outside"},
                                     {8549, "not connected to each other"},
                                     {8573, "internal gaps"},
                                     {8579, "changing to 'Scallop'"},
                                     {10539, "map the guide curves"},
                                     {10556, "'Machine From'"},
                                     {11521, "map the guide curves"},
                                     {30276, "too low"},
                                     {31267, "any stock to machine"},
                                     {35562, "clearance settings"},
                                     {35565, "clearance settings"}}) {
    const zxiErrorTranslation translation = strategy.MapGeoLibErrorToMessage(code);
    EXPECT_TRUE(translation.IsError() && translation.HasUserMessage()) << code;
    EXPECT_THAT(translation.GetMessage().to_utf8(), HasSubstr(phrase)) << code;
  }
  for (int code : {8511, 8579, 31267}) {
    EXPECT_THAT(strategy.MapGeoLibErrorToMessage(code).GetMessage().to_utf8(),
                StartsWith("Idle 100%s was "));
  }
  // An unknown code is still an error, but it carries no text and refers to the engine's own
  // message.
  const zxiErrorTranslation unknown = strategy.MapGeoLibErrorToMessage(0);
  EXPECT_TRUE(unknown.IsError() && unknown.UsesLibraryMessage() && unknown.GetMessage().empty());
}

TEST_F(StrategyBase, FindsTheFilesOfTheRootBesideTheJob) {
  // "a" is relative and has a backslash, "b" is no string, and "c" is a parameter instead of a
  // root member. The last two give an empty path, and the host is not called.
  const IdleStrategy strategy(
      Load(JobBuilder().SetRoot("a", "curves\\a.xbsrf").SetRoot("b", 3).Set("c", "c.xbsrf")));
  EXPECT_EQ(strategy.GetRootPath("a").str().to_utf8(), folder.Path("curves/a.xbsrf"));
  EXPECT_TRUE(strategy.GetRootPath("b").str().empty());
  EXPECT_TRUE(strategy.GetRootPath("c").str().empty());
  EXPECT_TRUE(host.calls.empty());
}

}  // namespace
