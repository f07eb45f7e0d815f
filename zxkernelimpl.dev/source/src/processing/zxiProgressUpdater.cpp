/*
 * Passes engine progress to the host on two streams: the percentage as a fraction on the progress
 * stream, the current suboperation as debug text on the message stream. Either stream may be
 * empty, and its half is then skipped. Suboperation text goes out only when it changes, while a
 * valid percentage goes out on each call. The abort wish travels the other way, through a flag
 * whose address the progress stream receives.
 */
#include "processing/zxiProgressUpdater.h"

#include <utility>

#include "text/pvFormat.h"
#include "zxaPlatform.h"

namespace {

// Searched by id and not by position, so the gap between 13 and 50 does no harm. If an id stood
// here twice, the first entry would win.
constexpr std::pair<int32_t, const char*> kSubOperations[] = {
    {0, "NO_OPERATION"},
    {1, "PROCESSING"},
    {2, "READING_MESH_DATA"},
    {3, "FIND_INTERSECTION"},
    {4, "PREPARING_GOUGE_CHECKING"},
    {5, "COLLISION_CHECK"},
    {6, "TESTING_REMAINING_COLLISIONS"},
    {7, "LINKING"},
    {8, "CONTOUR_TRIMMING"},
    {9, "SPIRAL_CONVERSION"},
    {10, "FILTERING_CONTOURS"},
    {11, "ROUGHING"},
    {12, "REMOVING_REMAINING_COLLISIONS"},
    {13, "GEOMETRY_VALIDATION"},
    {50, "CORNER_PEGS"},
    {51, "BUILDING_HEIGHT_NET"},
    {52, "BUILDING_OFFSETS"},
    {53, "TRIMMING_CUTS"},
    {54, "ORDERING"},
    {55, "ADDING_ROUGHING_LEAD_INS"},
    {56, "BUILDING_STOCK_NET"},
    {57, "PART_SLICING"},
    {58, "SHIFTED_PART_SLICING"},
    {59, "STOCK_SLICING"},
    {60, "SHIFTED_STOCK_SLICING"},
    {61, "PREPARING_MESH_FOR_GOUGE_CHECKING"},
    {62, "SMOOTH_ROTARY_AXES"},
    {63, "FLATLANDS_SEARCH"},
    {64, "FLATLANDS_CREATE_PATH"},
    {65, "LAYER_PREPARATION"},
    {66, "TOOL_AXIS_CONTROL_CREATE"},
    {67, "DYNAMIC_STOCK_CALCULATION"},
    {68, "REMOVING_PLUNGING_LEAD_INS"},
    {69, "PROCESS_CONTAINMENT"},
    {70, "INITIALIZE_MESHES"},
    {71, "GEODESIC_CALCULATION"},
    {72, "GEODESIC_POSTPROCESSING"},
    {73, "FINISHING"},
    {74, "SMOOTHING_SHARP_CORNERS"},
    {75, "INITIALIZE_GUIDE_CURVES"},
    {76, "CALCULATE_RAW_SLICE"},
    {77, "CALCULATE_FINAL_SLICES"},
};

constexpr int32_t kComplete = 100;

}  // namespace

const char* GetSubOperationName(int32_t id) {
  for (const auto& [listed, name] : kSubOperations) {
    if (listed == id) return name;
  }
  return "UNKNOWN";
}

zxiProgressUpdater::zxiProgressUpdater(zxiProgressStream progress, zxiMessageStream messages,
                                       const zxaPlatform* platform)
    : progress_(std::move(progress)), messages_(std::move(messages)), platform_(platform) {}

void zxiProgressUpdater::UpdateProgress(const zxProgressRecord& record, int32_t percentage) {
  if (progress_) SendPercentage(percentage);
  if (messages_) DescribeSubOperation(record);
}

// The host gets this as debug text with the bare id, not as a warning.
void zxiProgressUpdater::HandleWarning(int32_t id) {
  Debug(pvFormat::text("Zentrix warning with ID: %d.", id));
}

// A step backwards is noted and sent all the same; a value that is no percentage is only noted.
void zxiProgressUpdater::SendPercentage(int32_t percentage) {
  const bool inRange = percentage >= 0 && percentage <= kComplete;
  // The last value starts at -1, so a first 0 is no step backwards. After 60, a 40 is noted, sent
  // as 0.4 and remembered; a 101 is noted and dropped, and 60 stays the last value.
  if (!inRange || percentage < lastProgress_) {
    Debug(pvFormat::text("Invalid progress value: %d%%. Previous progress value: %d%%", percentage,
                         lastProgress_));
  }
  if (!inRange) return;
  // An abort that the host sets during this call is seen when the engine next asks IsAborted.
  progress_->OnProgress(static_cast<float>(percentage) / static_cast<float>(kComplete), &abort_);
  lastProgress_ = percentage;
}

void zxiProgressUpdater::DescribeSubOperation(const zxProgressRecord& record) {
  const pvString name = GetSubOperationName(record.subOperation);
  // The reset to -1 makes a new suboperation report its first percentage even if the one before
  // stood at the same value, such as 50 and again 50.
  if (record.subOperation != lastSubOperation_) {
    lastSubOperation_ = record.subOperation;
    lastSubOperationProgress_ = -1;
    Debug("Begin suboperation: " + name);
  }
  if (record.subOperationProgress != lastSubOperationProgress_) {
    lastSubOperationProgress_ = record.subOperationProgress;
    Debug(pvFormat::text("Suboperation progress (%s) %d%%", name, record.subOperationProgress));
  }
}

void zxiProgressUpdater::Debug(const pvString& text) const {
  if (messages_) messages_->OnDebug(platform_->ToUTF8(text));
}
