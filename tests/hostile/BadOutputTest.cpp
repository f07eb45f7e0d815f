#include <filesystem>

#include "hostile/HostileFixture.h"

namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::Contains;
using testing::EndsWith;
using testing::Field;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

enum class Obstacle { Folder, FullDisk };

class BadOutput : public HostileFixture, public testing::WithParamInterface<Obstacle> {
 protected:
  BadOutput() : HostileFixture("baseline.yml") {}

  void SetUp() override {
    if (GetParam() == Obstacle::FullDisk && !fs::is_character_file("/dev/full"))
      GTEST_SKIP() << "This system has no device that is always full.";
  }

  // Puts the obstacle where the output is to go.
  fs::path Obstruct(const std::string& output) const {
    const fs::path path = support::PathFromUtf8(folder.Path(output));
    fs::remove(path);
    if (GetParam() == Obstacle::Folder) {
      fs::create_directory(path);
    } else {
      fs::create_symlink("/dev/full", path);
    }
    return path;
  }

  // Runs a job that writes every file the kernel can write, one of which it cannot.
  bool SucceedsWithout(const std::string& output) {
    const fs::path path = Obstruct(output);
    const bool succeeded = Succeeds(support::Example("multi-axis-finishing", folder)
                                        .Merge(R"("writeBinFiles": true, "showZentrixUI": true)")
                                        .Write(folder));
    fs::remove(path);
    return succeeded;
  }
};

TEST_P(BadOutput, ThatWasAskedForFailsTheRun) {
  for (const char* output :
       {"job.zx-state-pre-calculation.bin", "job.zx-state-pre-calculation-post-edit.bin",
        "job.zx-state-post-calculation.bin", "job.rest_containment.xbsrf", "baseline.yml"}) {
    SCOPED_TRACE(output);
    EXPECT_FALSE(SucceedsWithout(output));
    EXPECT_THAT(host.toolpath, testing::IsEmpty());
    ExpectProcessorIsUnharmed();
  }
}

TEST_P(BadOutput, NamesTheRestContainmentFileThatCannotBeWritten) {
  const fs::path path = Obstruct("job.rest_containment.xbsrf");
  const std::string job = support::Example("multi-axis-finishing", folder).Write(folder);
  EXPECT_EQ(Process(job), TALVEC_GENERICEXCEPTION);
  EXPECT_THAT(host.errors,
              Contains(Field(&support::HostError::text,
                             AllOf(StartsWith("Cannot write " + support::ToUtf8(path) + ". "),
                                   Not(EndsWith(" "))))));
  EXPECT_THAT(host.toolpath, testing::IsEmpty());
  // Nothing half written is left behind, only what stood in the way.
  EXPECT_EQ(fs::exists(path), GetParam() == Obstacle::Folder);
  fs::remove(path);
  ExpectProcessorIsUnharmed();
}

TEST_P(BadOutput, ThatOnlyRecordsAnEditIsAWarning) {
  for (const auto& [output, warning] :
       {std::pair{"job.parameters-pre-edit.xml", "Failed to dump pre-edit parameter state"},
        {"job.defaults-pre-edit.xml", "Failed to dump pre-edit default parameter state"},
        {"job.baseline-pre-edit.yml", "Failed to dump pre-edit baseline"},
        {"job.parameters-post-edit.xml", "Failed to dump post - edit parameter state"}}) {
    SCOPED_TRACE(output);
    EXPECT_TRUE(SucceedsWithout(output));
    EXPECT_THAT(host.warnings, Contains(HasSubstr(warning)));
  }
}

INSTANTIATE_TEST_SUITE_P(Obstacles, BadOutput,
                         testing::Values(Obstacle::Folder, Obstacle::FullDisk));

}  // namespace
