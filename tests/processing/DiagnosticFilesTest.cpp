/*
 * Runs jobs through the processor and examines the diagnostic files left in the job's folder:
 * binary states, a baseline of changed parameters, and records of an edit made in the user
 * interface. To make a write fail, the tests put a folder where the file should go. A baseline
 * that cannot be written ends the run, whereas a lost edit record only adds warnings. The last
 * test calls the dumper directly.
 */
#include <zxpanel/zxAppStandardPH.h>

#include <filesystem>

#include "processing/zxiParameterDumper.h"
#include "strategies/zxiMessages.h"
#include "support/RunFixture.h"
#include "zxaPlatform.h"

namespace {

namespace fs = std::filesystem;
using support::HostError;
using namespace testing;

const std::string kBefore = "job.zx-state-pre-calculation.bin";
const std::string kEdited = "job.zx-state-pre-calculation-post-edit.bin";
const std::string kAfter = "job.zx-state-post-calculation.bin";

class DiagnosticFiles : public support::RunFixture {
 protected:
  // Removes the variable even after a failed check, since it would otherwise act on later tests in
  // the same process.
  ~DiagnosticFiles() override { ForceStateFiles(""); }

  // An empty value removes the variable.
  static void ForceStateFiles(const char* value) {
    zxaPlatform::Instance().GetProcessEnvironmentOperations()->set_variable(
        "ZXI_FORCE_WRITE_BIN_FILES", value);
  }

  // Also removes an empty folder, which is how the tests clear the obstacles they create.
  bool Remove(const std::string& name) const {
    return fs::remove(support::PathFromUtf8(folder.Path(name)));
  }

  // The files are written in text mode.
  std::string Text(const std::string& name) const {
    std::string text = folder.Read(name);
    std::erase(text, '\r');
    return text;
  }

  static std::string EditWarning(const std::string& edits) {
    return MsgParametersEditedInUI().to_utf8() + "\n\nParameters modified :\n\n" + edits;
  }
};

TEST_F(DiagnosticFiles, StateFilesFollowTheJobAndTheEnvironment) {
  // Only a true boolean turns the files on; the number 1 does not. The edited state also needs the
  // user interface, and the final state needs a calculation. The variable counts by being present:
  // even "0" forces the states before and after, though not the edited one.
  const struct {
    const char *forced, *flags;
    bool skip;
    Texts files;
  } cases[] = {
      {"", R"("showZentrixUI": true, "writeBinFiles": 1)", false, {}},
      {"", R"("writeBinFiles": true)", false, {kBefore, kAfter}},
      {"", R"("showZentrixUI": true, "writeBinFiles": true)", false, {kBefore, kEdited, kAfter}},
      {"", R"("showZentrixUI": true, "writeBinFiles": true)", true, {kBefore, kEdited}},
      {"0", R"("showZentrixUI": true, "writeBinFiles": false)", false, {kBefore, kAfter}},
  };
  for (const auto& [forced, flags, skip, files] : cases) {
    ForceStateFiles(forced);
    MakeProcessor({.extended = true, .skipCalculation = skip});
    EXPECT_EQ(Process(Job().Merge(flags)), 0);
    Texts written;
    for (const std::string& name : {kBefore, kEdited, kAfter}) {
      if (!folder.Has(name)) continue;
      written.push_back(name);
      // Only the state after the calculation may contain a toolpath.
      EXPECT_EQ(Value(Text(name), HasSubstr("\"toolpath\"")), name == kAfter) << name;
      // A leftover file would be counted as written by the next case.
      Remove(name);
    }
    EXPECT_EQ(written, files) << flags;
  }
}

TEST_F(DiagnosticFiles, ABaselineListsWhatTheJobChangedAlsoWithoutACalculation) {
  // Only the last extension is replaced, so "ref.1.yml" leads to "ref.1.default.xml" and
  // "ref.1.got.xml".
  MakeProcessor({.extended = true, .baseline = folder.Path("ref.1.yml"), .skipCalculation = true});
  whileCalculating = [](auto&, auto&) { ADD_FAILURE() << "The calculation was to be skipped."; };
  EXPECT_EQ(Process(Job()), 0);
  EXPECT_THAT(host.tasks, ElementsAre("configuring parameters", "generating passes"));
  EXPECT_THAT(host.infos, IsEmpty());
  EXPECT_THAT(host.toolpath, IsEmpty());

  // The baseline leaves out ConventionalFeedRate although both dumps contain it: it lists
  // differences, not the full set.
  EXPECT_THAT(Text("ref.1.yml"),
              AllOf(HasSubstr("FeedRate: 1200\n"), Not(HasSubstr("ConventionalFeedRate")),
                    HasSubstr("\nLinkParams.RetractFeedPlaneIncremental: 1.5\n")));
  for (const char* dump : {"ref.1.default.xml", "ref.1.got.xml"})
    EXPECT_THAT(Text(dump), AllOf(HasSubstr("ConventionalFeedRate"), Not(HasSubstr("ShieldFlg"))));
}

TEST_F(DiagnosticFiles, ABaselineThatCannotBeWrittenEndsTheRun) {
  MakeProcessor({.extended = true, .baseline = folder.Path("ref.yml")});
  // Blocks one of the three output files at a time. The failure is reported twice with the same
  // text, first with code 8 and then with code 1.
  for (const char* name : {"ref.default.xml", "ref.got.xml", "ref.yml"}) {
    const std::string obstacle = folder.MakeFolder(name);
    EXPECT_EQ(Process(Job()), 5);
    EXPECT_THAT(host.warnings, ElementsAre("Error writing " + obstacle));
    EXPECT_THAT(host.errors, ElementsAre(HostError{8, "Failed to write a baseline."},
                                         HostError{1, "Failed to write a baseline."}));
    EXPECT_THAT(host.toolpath, IsEmpty());
    Remove(name);
  }
}

TEST_F(DiagnosticFiles, AnEditIsRecordedAndItsToolCountsOnlyWhenConfirmed) {
  for (const bool confirms : {false, true}) {
    // The edit is not handed to Process: creating the object puts it in place, and it stays in
    // scope until the run has been checked.
    const zxScriptedEdit edit([&](zx5axParams& params, auto& tool, zxParamInteractor& interactor) {
      EXPECT_EQ(interactor.GetResourceName(), "zxpanel_res.dll");
      EXPECT_EQ(interactor.GetExceptionResourceName(), "zxExceptions_res.dll");
      params.SetFeedRate(800.0);
      params.GetLinkParams().SetRetractFeedPlaneIncremental(4.0);
      tool.Reset();
      return confirms;
    });
    whileCalculating = [&](zxGeoLib& geoLib, auto&) {
      // The changed feed rate reaches the calculation in both rounds, but the emptied tool only
      // when the edit was confirmed.
      EXPECT_EQ(geoLib.GetMachParam().GetFeedRate(), 800);
      EXPECT_EQ(geoLib.GetToolInfo().IsNull(), confirms);
    };
    EXPECT_EQ(Process(Job().Set("showZentrixUI", true)), 0);
    EXPECT_EQ(Lines(host.toolpath), kScripted);
    EXPECT_THAT(host.warnings, ElementsAre(EditWarning(
                                   "FeedRate: 800\n  (was 1200)\n"
                                   "LinkParams.RetractFeedPlaneIncremental: 4\n  (was 1.5)\n")));
    // The baseline from before the edit still has the job's own value, while the record made
    // afterwards lists just the two edited parameters.
    EXPECT_THAT(Text("job.baseline-pre-edit.yml"), HasSubstr("FeedRate: 1200\n"));
    EXPECT_EQ(Text("job.parameters-post-edit.yml"),
              "FeedRate: 800\nLinkParams.RetractFeedPlaneIncremental: 4\n");
  }
}

TEST_F(DiagnosticFiles, ARecordOfAnEditThatCannotBeWrittenOnlyWarns) {
  const std::string baseline = "Failed to dump pre-edit baseline";
  const std::string diff = "Failed to write post-edit parameter diff.";
  // The lists show which record depends on which. Without the parameters from before the edit,
  // neither the baseline nor the diff can be made; without the defaults only the baseline is lost,
  // and without the parameters from after the edit only the diff.
  const std::pair<std::string, Texts> cases[] = {
      {"job.parameters-pre-edit.xml", {"Failed to dump pre-edit parameter state", baseline, diff}},
      {"job.defaults-pre-edit.xml", {"Failed to dump pre-edit default parameter state", baseline}},
      {"job.baseline-pre-edit.yml", {baseline}},
      {"job.parameters-post-edit.xml", {"Failed to dump post - edit parameter state", diff}},
      {"job.parameters-post-edit.yml", {diff}},
  };
  // Takes a copy of the case, because the expected warnings are completed below.
  for (auto [name, warnings] : cases) {
    // The previous round may have written a file of this name, which would stand in the way of the
    // folder.
    Remove(name);
    warnings.insert(warnings.begin(), "Error writing " + folder.MakeFolder(name));
    // No edit is scripted here, so the closing warning has an empty list of changes.
    warnings.push_back(EditWarning(""));
    EXPECT_EQ(Process(Job().Set("showZentrixUI", true)), 0);
    EXPECT_EQ(host.warnings, warnings);
    EXPECT_EQ(Lines(host.toolpath), kScripted);
    Remove(name);
  }
}

TEST_F(DiagnosticFiles, ADumpLosesItsFirstCompleteShieldFlagAndNothingElse) {
  const std::string start = R"(<Parameter Name="ShieldFlg" Type="boolean">)";
  const std::string end = "</Parameter>";
  // The first case loses one complete element but keeps the line breaks around it and the second
  // element. In the next, the only end tag comes before the start tag, so nothing matches; the
  // last has no start tag.
  const std::pair<std::string, std::string> cases[] = {
      {end + "\r\n" + start + "1" + end + "\n" + start + end, end + "\r\n\n" + start + end},
      {end + start + "1", end + start + "1"},
      {end, end},
  };
  const zxaPlatform& platform = zxaPlatform::Instance();
  const zxiParameterDumper dumper(&platform, nullptr);
  const pvPath path(pvPathText(platform.FromUTF8(folder.Path("dump.xml"))));
  // A missing file gives false, whereas a file with nothing to remove still gives true below.
  EXPECT_FALSE(dumper.StripShieldFlag(path));
  for (const auto& [dump, stripped] : cases) {
    folder.Write("dump.xml", dump);
    EXPECT_TRUE(dumper.StripShieldFlag(path));
    // Reads the raw bytes, because a changed line ending would be a fault here.
    EXPECT_EQ(folder.Read("dump.xml"), stripped);
  }
}

}  // namespace
