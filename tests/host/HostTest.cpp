#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <sstream>

#include "host/Diagnosis.h"
#include "host/Supervisor.h"
#include "support/BindingFailure.h"
#include "support/TempFolder.h"
#include "talvec/CMessageOutputStream.h"
#include "talvec/CProgressOutputStream.h"
#include "talvec/CToolpathOutputStream.h"

namespace {

using namespace zxhost;
using namespace Talvec::Binding;
using testing::HasSubstr;
using testing::Not;

constexpr double kPoint[] = {1.5, -2, -1e-9};
constexpr double kUp[] = {0, 0, 1};
constexpr char kOldToolpath[] = "the toolpath of yesterday";

// Stands for the kernel: calls the host's streams through the real binding.
struct Caller {
  explicit Caller(talvec_handle host) : messages(host), progress(host), toolpath(host) {}

  void StreamOnePoint() {
    toolpath.OnOpenPath("op1");
    toolpath.OnPoint(kPoint, TALVEC_MOVEMENT_CUT);
    toolpath.OnClosePath("op1");
  }

  CMessageOutputStream messages;
  CProgressOutputStream progress;
  CToolpathOutputStream toolpath;
};

class Host : public testing::Test {
 protected:
  ExitStatus Run(const std::function<void(Caller&)>& job) {
    folder.Write("Bahn-ü.txt", kOldToolpath);
    testing::internal::CaptureStderr();
    const ExitStatus status = Supervise(options, [&](Streams& streams) -> int32_t {
      try {
        Caller caller(streams.Handle());
        job(caller);
        return TALVEC_SUCCESS;
      } catch (const ETalvecException& failure) {
        return failure.GetCode();
      }
    });
    said = testing::internal::GetCapturedStderr();
    return status;
  }

  std::string Output() const { return folder.Read("Bahn-ü.txt"); }

  support::TempFolder folder;
  Options options{
      .job = folder.Write("job.json", "{}"), .output = folder.Path("Bahn-ü.txt"), .baseline = ""};
  std::string said;
};

TEST_F(Host, WritesOneLineForEachEventAndSumsUp) {
  const ExitStatus status = Run([](Caller& kernel) {
    kernel.messages.OnDebug("chatter");
    kernel.messages.OnWarning("careful");
    kernel.toolpath.OnOpenPath("op\nrapid 0 0 0");
    kernel.toolpath.OnParameter("radiusCompensation", "left");
    kernel.toolpath.OnPoint5D(kPoint, kUp, TALVEC_MOVEMENT_RAPID);
    kernel.toolpath.OnPointAddContactNormal(kUp);
    kernel.toolpath.OnCommand(TALVEC_COMMAND_LOCK_TOOL_AXIS);
    kernel.toolpath.OnPoint(kPoint, 77);
    kernel.toolpath.OnClosePath("op");
  });
  EXPECT_EQ(status, kDone);
  EXPECT_EQ(Output(),
            "open op rapid 0 0 0\n"
            "parameter radiusCompensation left\n"
            "rapid 1.500000 -2.000000 0.000000 axis 0.000000 0.000000 1.000000\n"
            "normal 0.000000 0.000000 1.000000\n"
            "command lock-tool-axis\n"
            "move-77 1.500000 -2.000000 0.000000\n"
            "close op\n");
  EXPECT_THAT(said, AllOf(HasSubstr("warning: careful"), HasSubstr("2 points, 1 warning, 0 errors"),
                          HasSubstr("not for a machine"), Not(HasSubstr("chatter"))));

  options.verbose = true;
  Run([](Caller& kernel) { kernel.messages.OnDebug("chatter"); });
  EXPECT_THAT(said, HasSubstr("debug: chatter"));
}

TEST_F(Host, ReplacesTheOutputOnlyByACompleteToolpathOfAGoodRun) {
  const struct {
    std::function<void(Caller&)> job;
    ExitStatus status;
    const char* saying;
  } cases[] = {
      {[](Caller&) {}, kDone, "no toolpath"},
      {[](Caller& kernel) {
         kernel.toolpath.OnPoint(kPoint, TALVEC_MOVEMENT_CUT);
         kernel.messages.OnError(2, "the engine failed");
       },
       kFailed, "an incomplete toolpath"},
      {[](Caller& kernel) {
         kernel.messages.OnError(8, "twice");
         kernel.messages.OnError(1, "twice");
         kernel.StreamOnePoint();
       },
       kFailed, "0 warnings, 1 error."},
      {[](Caller&) { throw ETalvecException(5); }, kFailed, "status 5 and gave no reason"},
      {[](Caller& kernel) {
         bool abort = false;
         kernel.progress.OnProgress(0.1f, &abort);
         EXPECT_FALSE(abort);
         std::raise(SIGINT);
         kernel.progress.OnProgress(0.2f, &abort);
         EXPECT_TRUE(abort);
         EXPECT_THAT([&] { kernel.StreamOnePoint(); }, support::FailsWith(5, "interrupted"));
       },
       kInterrupted, "Interrupted after"},
  };
  for (const auto& [job, status, saying] : cases) {
    EXPECT_EQ(Run(job), status) << saying;
    EXPECT_THAT(said, HasSubstr(saying));
    EXPECT_EQ(Output(), kOldToolpath) << saying;
    const std::filesystem::directory_iterator files(support::PathFromUtf8(folder.Path()));
    EXPECT_EQ(std::distance(begin(files), end(files)), 2) << "a draft was left behind";
  }
}

TEST_F(Host, DoesNotStartAJobWhoseOutputCannotBeWritten) {
  for (const std::string& output : {folder.Path("missing/out.txt"), folder.Path()}) {
    options.output = output;
    const auto job = [](Streams&) { return ADD_FAILURE(), 0; };
    EXPECT_THAT([&] { Supervise(options, job); },
                testing::ThrowsMessage<std::runtime_error>("cannot write " + output));
  }
}

TEST_F(Host, NoticesAToolpathThatFailsOnlyAtTheLastFlush) {
  struct FullDisk : std::stringbuf {
    int sync() override { return -1; }
  } disk;
  std::ostream out(&disk);
  ToolpathWriter toolpath(out);
  EXPECT_THROW(toolpath.Close("op1"), std::runtime_error);
  EXPECT_FALSE(toolpath.IsComplete());
}

TEST_F(Host, ExplainsAJobThatTheKernelRefusesWithoutAWord) {
  const std::pair<std::string, const char*> cases[] = {
      {"", "job.json:1:1: not valid JSON: The document is empty."},
      {"\xEF\xBB\xBF{\"ä\": x}", "job.json:1:7: not valid JSON: Invalid value."},
      {"{\n\n  \"a\": \"\xFF\"}", "job.json:3:9: not valid JSON: Invalid encoding"},
      {"[\"\xF0", "not valid JSON: Invalid encoding"},
      {std::string(1'000'000, '['), "nested too deeply"},
      {"[{}]", "a job must be a JSON object"},
  };
  for (const auto& [text, explanation] : cases)
    EXPECT_THAT(ExplainSilentFailure(folder.Write("job.json", text), 5), HasSubstr(explanation));
}

TEST(HostOptions, AreReadInAnyOrder) {
  EXPECT_THAT(ParseOptions({"--baseline", "b", "j", "--skip-calculation", "--output", "o"}),
              testing::FieldsAre("j", "o", "b", true, false, false, false));
  const std::vector<std::string> refused[] = {
      {}, {"a", "b"}, {"j", "--output"}, {"j", "--output", ""}, {"--baseline", "--verbose", "j"}};
  for (const auto& arguments : refused) EXPECT_THROW(ParseOptions(arguments), UsageError);
}

}  // namespace
