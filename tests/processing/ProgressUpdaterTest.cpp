/*
 * Feeds percentages and step records to the progress updater and checks what reaches the host.
 * Percentages go out as fractions on the progress stream, step changes and oddities as debug texts
 * on the message stream. Either stream may be null, and the other must then work as before.
 */
#include <gmock/gmock.h>

#include "processing/zxiProgressUpdater.h"
#include "support/RecordingHost.h"
#include "zxaPlatform.h"

namespace {

using testing::ElementsAre;

class ProgressUpdater : public testing::Test {
 protected:
  static constexpr zxProgressRecord kNoStep{-1, -1};

  support::RecordingHost host;
  zxaPlatform* const platform = &zxaPlatform::Instance();
  zxiProgressUpdater updater{host.ProgressStream(), host.MessageStream(), platform};
};

// A fall from 60 to 50 is noted but still sent, and 50 becomes the new previous value, so 55
// passes quietly. The 101 is neither sent nor remembered, or the 100 after it would be noted as a
// fall.
TEST_F(ProgressUpdater, NotesEveryOddPercentageAndSendsThoseInRange) {
  for (const int percentage : {-1, 0, 60, 60, 50, 55, 101, 100})
    updater.UpdateProgress(kNoStep, percentage);
  EXPECT_THAT(host.fractions, ElementsAre(0.0f, 0.6f, 0.6f, 0.5f, 0.55f, 1.0f));
  EXPECT_THAT(host.debug,
              ElementsAre("Invalid progress value: -1%. Previous progress value: -1%",
                          "Invalid progress value: 50%. Previous progress value: 60%",
                          "Invalid progress value: 101%. Previous progress value: 55%"));
}

TEST_F(ProgressUpdater, DescribesEachChangeOfStepAlsoWithoutAProgressStream) {
  zxiProgressUpdater quiet(nullptr, host.MessageStream(), platform);
  // A repeated record is silent, and a step progress of -1 gets no progress line. The overall 200
  // draws no complaint, as there is no progress stream to send it to.
  for (const zxProgressRecord record : {zxProgressRecord{2, 0}, {2, 0}, {77, 0}, {77, 5}, {14, -1}})
    quiet.UpdateProgress(record, 200);
  quiet.HandleWarning(-3);
  EXPECT_THAT(host.debug,
              ElementsAre("Begin suboperation: READING_MESH_DATA",
                          "Suboperation progress (READING_MESH_DATA) 0%",
                          "Begin suboperation: CALCULATE_FINAL_SLICES",
                          "Suboperation progress (CALCULATE_FINAL_SLICES) 0%",
                          "Suboperation progress (CALCULATE_FINAL_SLICES) 5%",
                          "Begin suboperation: UNKNOWN", "Zentrix warning with ID: -3."));
}

TEST_F(ProgressUpdater, AbortsOnceTheHostHasSaidSoAlsoWithoutAMessageStream) {
  zxiProgressUpdater quiet(host.ProgressStream(), nullptr, platform);
  host.abortAt = 0.5f;
  quiet.HandleWarning(1);
  // The 101 lies beyond the abort point but is out of range, so the host never sees it and cannot
  // abort on it.
  for (const auto& [percentage, aborted] : {std::pair{49, false}, {101, false}, {50, true}}) {
    quiet.UpdateProgress({1, percentage}, percentage);
    EXPECT_EQ(quiet.IsAborted(), aborted) << percentage;
  }
}

}  // namespace
