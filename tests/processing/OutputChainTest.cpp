/*
 * Runs whole jobs through the processor and checks what stands between the kernel and the host's
 * streams. MakeProcessor sets up the run, Process returns its exit code, and the recording host
 * keeps the calls, debug texts and filter requests that the tests then compare. The order of calls
 * matters as much as their content, because it shows which output is fed first.
 */
#include <rapidjson/document.h>

#include "support/RunFixture.h"

namespace {

using support::JobBuilder;
using support::Json;
using namespace testing;

// Compares parsed values, so the order of an object's members and the spacing don't matter, while
// the order of array elements does. Only the actual text is checked for parse errors; without that
// check, two unreadable texts would both be null and count as equal.
MATCHER_P(IsJson, expected, "") {
  rapidjson::Document first, second;
  return !first.Parse(arg.c_str()).HasParseError() && first == second.Parse(expected.c_str());
}

class OutputChain : public support::RunFixture {
 protected:
  // Those who were sent the toolpath's one point, in order.
  Texts Receivers() const {
    Texts receivers;
    for (const std::string& call : host.calls) {
      // Cuts "toolpath.OnPoint5D 1 2 3" down to "toolpath"; a call without that event name is
      // skipped.
      if (const size_t dot = call.find(".OnPoint5D"); dot != std::string::npos)
        receivers.push_back(call.substr(0, dot));
    }
    return receivers;
  }
};

// The point stripping filter sits before the toolpath, so its input is called first. The gouge
// check is fed after the toolpath has its point, and passes it on to its own output.
TEST_F(OutputChain, HoldsTheFiltersThatAreAskedForWhetherOrNotTheyHoldTheirDestination) {
  const struct {
    bool strips, checks;
    Texts receivers;
  } cases[] = {
      {false, false, {"toolpath"}},
      {true, false, {"combined-input", "toolpath"}},
      {false, true, {"toolpath", "gouges-input", "gouge"}},
      {true, true, {"combined-input", "toolpath", "gouges-input", "gouge"}},
  };
  // With false, a filter takes no hold on its destination, so something else has to keep that
  // stream alive until the run ends.
  for (const bool acquire : {true, false}) {
    host.filtersAcquireTheirDestination = acquire;
    for (const auto& [strips, checks, receivers] : cases) {
      MakeProcessor({.filters = true, .extended = checks});
      EXPECT_EQ(Process(Job().Set("pointStrippingFilter", strips)), 0);
      EXPECT_EQ(Receivers(), receivers);
      EXPECT_EQ(Lines(host.toolpath), kScripted);
      // The gouge stream must stay silent, not merely differ, when no check is asked for.
      EXPECT_EQ(Lines(host.gouges), checks ? kScripted : Texts{});
    }
  }
}

TEST_F(OutputChain, SaysWhyItHasNoFilter) {
  const JobBuilder job = Job().Set("pointStrippingFilter", true);
  const Texts notRequired{"Job does not require XFK filtering.",
                          "Job does not require XFK gouge chekcing."};
  // The first case asks for both filters but has no factory; the run still succeeds and the
  // toolpath arrives unfiltered.
  MakeProcessor({.extended = true});
  EXPECT_EQ(Process(job), 0);
  EXPECT_THAT(host.debug,
              IsSupersetOf({"Filter factory is not present.",
                            "Filter factory is not present so filtering cannot be applied.",
                            "Filter factory is not present so gouge check cannot be applied."}));
  EXPECT_EQ(Lines(host.toolpath), kScripted);

  MakeProcessor({.filters = true, .extended = true});
  EXPECT_EQ(Process(Job("deburr")), 0);
  EXPECT_THAT(host.debug, IsSupersetOf(notRequired));

  // This is the job that asked for stripping above, but skipping the calculation makes both
  // filters needless, so the factory is never asked.
  MakeProcessor({.filters = true, .extended = true, .skipCalculation = true});
  EXPECT_EQ(Process(job), 0);
  EXPECT_THAT(host.debug, IsSupersetOf(notRequired));
  EXPECT_THAT(host.filterRequests, IsEmpty());
}

// A factory that is present but hands out nothing is an error, unlike an absent factory. The run
// must end before a first event reaches the toolpath stream.
TEST_F(OutputChain, FailsRatherThanStreamUncheckedWhenTheFactoryGivesNoFilter) {
  MakeProcessor({.filters = true, .extended = true});
  host.returnsEmptyHandles = true;
  EXPECT_EQ(Process(Job()), 2);
  EXPECT_THAT(host.toolpath, IsEmpty());
}

TEST_F(OutputChain, GivesTheGougeCheckItsToleranceAndSwarfsDriveSets) {
  const auto group = [](const std::string& set, int mode) {
    return R"({"name": "thicknessSet_)" + set + R"(", "clearance": 0.5, "machineMode": )" +
           std::to_string(mode) + "}";
  };
  const std::string pair = group("Drive", 1) + "," + group("Adjacent", 0);
  const std::string walls = pair + "," + group("Floor", 1);
  // For the gouge check, Drive and Adjacent change to mode 2, whatever mode they had, and Floor
  // keeps its own.
  const std::string checkedWalls =
      group("Drive", 2) + "," + group("Adjacent", 2) + "," + group("Floor", 1);
  // An explicit gouging tolerance is used as it is; otherwise it is three times the tolerance, 3 *
  // 0.125 = 0.375, with 0.01 standing in for a missing tolerance. The geodesic job keeps its
  // modes.
  const struct {
    JobBuilder job;
    double gougingTolerance;
    std::string groups, checkedGroups;
  } cases[] = {
      {Job().Set("tolerance", 0.125), 0.375, walls, checkedWalls},
      {Job().Set("gougingTolerance", 0.25), 0.25, walls, checkedWalls},
      {Job().Remove("tolerance"), 3 * 0.01, walls, checkedWalls},
      {Job("geodesic").Set("tolerance", 0.125), 0.375, pair, pair},
  };
  MakeProcessor({.filters = true, .extended = true});
  // Taken by value because the job is altered below and the table is const.
  for (auto [job, gougingTolerance, groups, checkedGroups] : cases) {
    job.Set("pointStrippingFilter", true).SetRoot("thicknessgroups", Json("[" + groups + "]"));
    ASSERT_EQ(Process(job), 0) << PrintToString(host.errors);
    JobBuilder checked = job;
    checked.Set("gougingTolerance", gougingTolerance)
        .SetRoot("thicknessgroups", Json("[" + checkedGroups + "]"));
    // The combined filter gets the job as given; the changed settings go to the gouge check alone,
    // which is requested second.
    EXPECT_THAT(host.filterRequests,
                ElementsAre(FieldsAre("combined", IsJson(job.Text()), true),
                            FieldsAre("gouges", IsJson(checked.Text()), true)));
  }
}

}  // namespace
