/*
 * Runs whole jobs against a recording host and checks the order of its calls, the streamed
 * toolpath, the reported errors and the returned status. A failure of the engine during the
 * calculation is reported but returns 0, a failure of the kernel is reported and returns 5, and
 * other failures return a status without a report. The tests replace the calculation through the
 * whileCalculating hook. Several reuse one processor for many runs, so a run must leave nothing
 * behind that affects the next.
 */
#include <algorithm>

#include "strategies/zxiMessages.h"
#include "support/Failures.h"
#include "support/RunFixture.h"

namespace {

using misc::zxException;
using support::CallEntry;
using support::HostError;
using namespace testing;

using JobRun = support::RunFixture;

TEST_F(JobRun, TakesItsStepsInOrder) {
  MakeProcessor({.filters = true, .extended = true, .baseline = folder.Path("base.yml")});
  ASSERT_EQ(Process(Job().Merge(R"("showZentrixUI": true, "pointStrippingFilter": true)")), 0);

  const std::string debug = "message.OnDebug ";
  // Collects the beginnings of the expected calls, so that values such as dates and versions after
  // a label do not matter.
  Texts steps;
  for (const char* label :
       {"Date", "Version", "Commit", "Commit String", "Release String", "Release Dots String",
        "Configuration", "Platform", "IsDebug", "Compiler", "Header Commit",
        "Header Version String", "Header Product Version String"})
    steps.push_back(debug + "Zentrix " + label + ": ");
  steps.insert(steps.end(), {debug + "Filter factory is present.",
                             "factory.ResetState",
                             "progress.OnTask configuring parameters",
                             debug + "Setting clockwise spindle direction",
                             debug + "Writing " + folder.Path("job.parameters-pre-edit.xml"),
                             "message.OnWarning " + MsgParametersEditedInUI().to_utf8(),
                             "progress.OnTask generating passes",
                             "progress.OnProgress",
                             "message.OnInfo Tooplath calculation finished",
                             debug + "Writing " + folder.Path("base.default.xml"),
                             debug + "Job requires XFK filtering.",
                             "factory.GetFilterJSON combined",
                             debug + "Job requires Gouge checking.",
                             "factory.GetFilterJSON gouges",
                             "toolpath.OnOpenPath op1",
                             "toolpath.OnClosePath op1",
                             "combined-input.Release",
                             "combined.Release",
                             "gouges-input.Release",
                             "gouges.Release"});
  auto call = host.calls.begin();
  for (const std::string& step : steps) {
    // Searches onward from the last match, so other calls may come between but the order is fixed.
    // The search starts at the matched call itself, so neighbouring steps must differ or a single
    // call could satisfy both.
    call = std::find_if(call, host.calls.end(), [&](auto& made) { return made.starts_with(step); });
    ASSERT_NE(call, host.calls.end()) << step << " in " << PrintToString(host.calls);
  }
  EXPECT_THAT(host.warnings, SizeIs(1));
}

TEST_F(JobRun, StreamsAsTheJobAndItsStrategyAsk) {
  // The three-axis job streams a point without a tool direction and carries its operation name
  // over in UTF-8. The three-plus-two job replaces the third scripted event with two commands.
  const std::pair<support::JobBuilder, Texts> cases[] = {
      {Job(), kScripted},
      {Job().Set("multiAxisMachiningType", "three_axis").SetRoot("operation", "Stück"),
       {"OnOpenPath Stück", "OnPoint 1 2 3 0", kScripted[2], "OnClosePath Stück"}},
      {Job("three-plus-two"),
       {kScripted[0], kScripted[1], "OnCommand 14", "OnCommand 15", kScripted[3]}},
  };
  for (const auto& [job, events] : cases) {
    EXPECT_EQ(Process(job), 0);
    EXPECT_EQ(Lines(host.toolpath), events);
  }
}

TEST_F(JobRun, AnnouncesTheFileThatAStrategyWritesAfterTheCalculation) {
  script.reset();
  ASSERT_EQ(Process(Job("multi-axis-finishing")), 0);
  // The file is named after the job, and its path is announced as the second event, directly after
  // the first one of the toolpath.
  EXPECT_EQ(host.toolpath.at(1).Line(),
            "OnParameter restContainmentFilePath " + folder.Path("job.rest_containment.xbsrf"));
  EXPECT_TRUE(folder.Has("job.rest_containment.xbsrf"));
}

TEST_F(JobRun, StopsWhenTheHostAbortsAndForgetsThatInTheNextRun) {
  script.reset();
  host.abortAt = 0.3f;
  // An abort is reported as an error with code 2, yet the run returns 0.
  EXPECT_EQ(Process(Job()), 0);
  EXPECT_THAT(host.errors, ElementsAre(HostError{2, "The calculation was aborted."}));
  // Exactly one report at or above the limit shows that progress stops as soon as the host has
  // asked for the abort.
  EXPECT_EQ(std::ranges::count_if(host.fractions, [](float f) { return f >= 0.3f; }), 1);
  EXPECT_THAT(host.toolpath, IsEmpty());

  // The same processor then runs to the end, so the abort must not be remembered.
  host.abortAt.reset();
  EXPECT_EQ(Process(Job()), 0);
  EXPECT_EQ(host.fractions.back(), 1);
  EXPECT_EQ(host.toolpath.back().Line(), "OnClosePath op1");
}

TEST_F(JobRun, ReportsAFailureOfTheEngineInTheStrategysWordsAndReturns0) {
  const std::string noEdges = MsgNoDeburrEdges().to_utf8();
  const std::string tooLow = MsgClearanceHeightTooLow().to_utf8();
  const auto failed = [](const char* text) { return zxException(1, text); };
  // Leading white space and a known prefix are cut. Text up to the first complete source position,
  // a .cpp name with a number in brackets and a colon, becomes "Internal Error - "; in the third
  // case "a.cpp ()" has no number and "b.cpp (1)" no colon, so the cut comes after "c.cpp (2):".
  // Nested messages are joined by line breaks. Code 30276 replaces the whole text and wins over
  // 8204 wherever it stands, while 8204 or 8216 without it makes a warning.
  const struct {
    zxException failure;
    std::string text;
    bool isWarning = false;
  } cases[] = {
      {failed(" \t\r\n\f\vzu groß"), "zu groß"},
      {failed("Exception raised in calculation routine:  a/b.cpp (12): bad c.cpp (3): worse"),
       "Internal Error - bad c.cpp (3): worse"},
      {failed("a.cpp (): b.cpp (1) c.cpp (2): bad"), "Internal Error - bad"},
      {failed("see a.cpp (12"), "see a.cpp (12"},
      {failed("Exception raised in calculation routine: "), ""},
      {{1, "outer", {{2, "inner"}}}, "outer\ninner"},
      {{30276, "outer", {{8204, "inner"}}}, tooLow},
      {{1, "outer", {{8204, "first"}, {30276, "second"}, {2, "third"}}}, tooLow},
      {{8204, "outer"}, noEdges, true},
      {{1, " outer", {{8216, "inner"}}}, "outer\ninner", true},
  };
  for (const auto& one : cases) {
    SCOPED_TRACE(one.failure.what());
    whileCalculating = [&](auto&, auto&) { throw one.failure; };
    EXPECT_EQ(Process(Job("deburr")), 0);
    // The logged code is that of the outer exception, even when a nested one decides the text.
    EXPECT_THAT(host.debug, Contains("Error code: " + std::to_string(one.failure.GetErrorCode())));
    // A warning is the last call of the run and leaves no error. Otherwise the text ends the debug
    // output and is reported with code 2.
    if (one.isWarning) {
      EXPECT_EQ(host.calls.back(), "message.OnWarning " + one.text);
      EXPECT_THAT(host.errors, IsEmpty());
    } else {
      EXPECT_EQ(host.debug.back(), one.text);
      EXPECT_THAT(host.errors, ElementsAre(HostError{2, one.text}));
    }
    EXPECT_THAT(host.toolpath, IsEmpty());
  }
}

TEST_F(JobRun, ReportsAFailureOfTheKernelAndReturns5) {
  // These failures are reported first with their own code and then again with code 1. The missing
  // parameter below is reported just once.
  const auto twice = [](uint32_t code, const std::string& text) {
    return std::vector<HostError>{{code, text}, {1, text}};
  };
  // Stays set for the four jobs, but only the geodesic one ends with the collision; the others
  // fail for reasons of their own.
  whileCalculating = [](auto&, auto& report) { report = zxGeoLib::zxCollisionsReport(1); };
  const std::pair<std::string, std::vector<HostError>> cases[] = {
      {Job().SetRoot("strategy", "Whittling").Write(folder, "a"), twice(1, "Unknown strategy")},
      {folder.Path("missing.json"), twice(4, "Could not read job file.")},
      {Job("geodesic").Write(folder, "b"), twice(1, "Detected collisions.")},
      {Job().Remove("fluteLength").Write(folder, "c"), {{1, support::MissingText("fluteLength")}}},
  };
  for (const auto& [jobFile, errors] : cases) {
    EXPECT_EQ(Process(jobFile), 5);
    EXPECT_EQ(host.errors, errors);
    EXPECT_EQ(host.debug.back(), errors.back().text);
    EXPECT_THAT(host.toolpath, IsEmpty());
  }
}

TEST_F(JobRun, ReturnsAnyOtherFailureWithoutAReport) {
  // A file that is not valid JSON fails before the host gets a single call.
  EXPECT_EQ(Process(folder.Write("broken.json", "{")), 5);
  EXPECT_THAT(host.calls, IsEmpty());

  // The stream is accepted although one of its functions is missing. The run fails only when the
  // first point needs it, after the path has been opened.
  talvec_handle lacking =
      host.Without(host.toolpathHandle, "talvec_toolpathoutputstream_onpoint5d");
  CallEntry(processor, "talvec_jobfileprocessing_settoolpathoutputstream", &lacking);
  EXPECT_EQ(Process(Job()), 1);
  EXPECT_EQ(host.calls.back(), "toolpath.OnOpenPath op1");

  // An exception that is not the engine's own gets no report: the last debug line is still the
  // progress message, and only the status tells of the failure.
  whileCalculating = [](auto&, auto&) { throw std::bad_alloc(); };
  EXPECT_EQ(Process(Job()), 5);
  EXPECT_EQ(host.debug.back(), "Suboperation progress (PROCESSING) 50%");
  EXPECT_THAT(host.errors, IsEmpty());
}

TEST_F(JobRun, EndsTheSameWayWithoutAnyStream) {
  MakeProcessor({.filters = true, .extended = true, .connected = false});
  EXPECT_EQ(Process(Job().Merge(R"("showZentrixUI": true, "pointStrippingFilter": true)")), 0);
  // The filters are still requested for both purposes without streams, and the status values below
  // equal those of a connected run.
  EXPECT_THAT(host.filterRequests, AllOf(SizeIs(2), Each(FieldsAre(_, _, false))));
  EXPECT_THAT(host.gouges, IsEmpty());

  EXPECT_EQ(Process(Job().Remove("fluteLength")), 5);
  whileCalculating = [](auto&, auto&) { throw zxException(1, "failed"); };
  EXPECT_EQ(Process(Job()), 0);
}

TEST_F(JobRun, SurvivesTheHostFailingAtAnyOfItsCalls) {
  MakeProcessor({.filters = true, .extended = true});
  const std::string good = Job().Set("pointStrippingFilter", true).Write(folder, "good.json");
  const std::string bad = Job().Remove("fluteLength").Write(folder, "bad.json");
  // Taken before the first failure; a higher number after a run would mean that a reference was
  // not given back.
  const int held = host.HeldReferences();

  for (const auto& [jobFile, engineFails] : {std::pair{good, false}, {good, true}, {bad, false}}) {
    // Lets the first host call fail, then the second, and so on. The loop ends when a run finishes
    // without reaching the chosen call, so the number of calls need not be known.
    for (size_t call = 1;; ++call) {
      if (engineFails) whileCalculating = [](auto&, auto&) { throw zxException(1, "failed"); };
      host.FailAtCall(call, 8);
      const int32_t status = Process(jobFile);
      // Cleared before the good run below, which would otherwise fail in its calculation too.
      whileCalculating = nullptr;
      if (!host.HasFailed()) break;

      const std::string failedCall = host.calls.at(call - 1);
      SCOPED_TRACE(failedCall);
      // A release comes too late to fail the run.
      EXPECT_EQ(status, failedCall.ends_with(".Release") ? 0 : 8);
      // After the failed call the host may only see releases: no further output and no error
      // report.
      EXPECT_THAT(Texts(host.calls.begin() + static_cast<ptrdiff_t>(call), host.calls.end()),
                  Each(EndsWith(".Release")));
      // A lost reference or a broken later run would repeat in each round, so these checks end the
      // test at once.
      ASSERT_EQ(host.HeldReferences(), held);
      ASSERT_EQ(Process(good), 0);
      ASSERT_EQ(Lines(host.toolpath), kScripted);
    }
  }
}

}  // namespace
