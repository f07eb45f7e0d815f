// The files that let a run be reproduced and compared, and the parameter editor among its dumps.

#include "job/zxiJob.h"
#include "processing/zxiGeoLibEditorInterface.h"
#include "processing/zxiJobfileProcessing.h"
#include "processing/zxiParameterDumper.h"
#include "report/zxaMessageReporter.h"
#include "strategies/zxiMessages.h"

namespace {

// The bindings follow the member order of zxiParameterDifference, where the second file's value
// stands before the first's. With the post-edit dump as second file, a change from 1 to 2 reads
// "name: 2" and then "(was 1)". No edits leave just the heading.
pvString DescribeEdits(const std::vector<zxiParameterDifference>& edits) {
  pvString text = MsgParametersEditedInUI() + "\n\n" + "Parameters modified :" + "\n\n";
  for (const auto& [name, newValue, oldValue] : edits)
    text += name + ": " + newValue + "\n  " + "(was " + oldValue + ")\n";
  return text;
}

}  // namespace

// Needs a loaded job_, since the name is resolved beside the job file.
void zxiJobfileProcessing::WriteState(const zxGeoLib& geoLib, const char* name) const {
  WriteStateFile(job_->GetSiblingFilePath(pvPathText(name)), geoLib);
}

void zxiJobfileProcessing::WriteBaseline(const zxGeoLib& geoLib) const {
  if (!zxiParameterDumper(platform_, reporter_.get()).WriteBaseline(geoLib, baselinePath_))
    reporter_->Fail(kErrorBadContent, "Failed to write a baseline.");
}

// The dereference of editor_ relies on Fail not returning.
void zxiJobfileProcessing::ShowEditor(zxGeoLib& geoLib) const {
  if (!editor_)
    reporter_->Fail(kErrorGeneral, "showZentrixUI flag is present but the editor is null");
  EditParameters(*editor_, geoLib, *job_, *reporter_);
}

// The dumps are a record of the edit, so one that cannot be written only warns.
void zxiJobfileProcessing::EditParameters(zxiGeoLibEditorInterface& editor, zxGeoLib& geoLib,
                                          const zxiJob& job,
                                          const zxaMessageReporter& reporter) const {
  const zxiParameterDumper dumper(platform_, &reporter);
  const auto besideJob = [&](const char* name) { return job.GetSiblingFilePath(pvPathText(name)); };
  const pvPath before = besideJob("parameters-pre-edit.xml");
  const pvPath defaults = besideJob("defaults-pre-edit.xml");
  const pvPath after = besideJob("parameters-post-edit.xml");

  // These dumps must come before Edit, which works on geoLib itself; afterwards the old values can
  // no longer be read from it.
  const bool hasBefore = dumper.DumpParameters(geoLib, before);
  if (!hasBefore) reporter.OnWarning("Failed to dump pre-edit parameter state");
  const bool hasDefaults = dumper.DumpDefaultParameters(defaults);
  if (!hasDefaults) reporter.OnWarning("Failed to dump pre-edit default parameter state");
  // The comparison needs both files, so one failed dump gives its own warning and this one too.
  if (!hasBefore || !hasDefaults ||
      !dumper.WriteDiffOfFiles(defaults, before, besideJob("baseline-pre-edit.yml")))
    reporter.OnWarning("Failed to dump pre-edit baseline");

  editor.Edit(geoLib);

  const bool hasAfter = dumper.DumpParameters(geoLib, after);
  if (!hasAfter) reporter.OnWarning("Failed to dump post - edit parameter state");
  std::vector<zxiParameterDifference> edits;
  // The edits are collected before the list is written, so a failed write still leaves them for
  // the closing message. A missing dump leaves them empty.
  if (!hasBefore || !hasAfter || !dumper.DiffParameterFiles(before, after, edits) ||
      !dumper.WriteParameterDiff(edits, besideJob("parameters-post-edit.yml")))
    reporter.OnWarning("Failed to write post-edit parameter diff.");

  if (job.Parameters().GetFlag(keys::kWriteBinFiles))
    WriteState(geoLib, "zx-state-pre-calculation-post-edit.bin");
  // Sent even when nothing was changed, so the host learns that the run went through the editor.
  reporter.OnWarning(DescribeEdits(edits));
}
