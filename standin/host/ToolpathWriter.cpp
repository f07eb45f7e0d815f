#include "ToolpathWriter.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <ostream>
#include <span>
#include <stdexcept>

#include "zxkernel.h"

namespace zxhost {
namespace {

constexpr int kDecimals = 6;
constexpr double kHalfOfLastDecimal = 5e-7;

std::string MovementName(uint32_t movement) {
  switch (movement) {
    case TALVEC_MOVEMENT_CUT:
      return "cut";
    case TALVEC_MOVEMENT_RAPID:
      return "rapid";
    case TALVEC_MOVEMENT_APPROACH:
      return "approach";
    case TALVEC_MOVEMENT_RETRACT:
      return "retract";
    case TALVEC_MOVEMENT_LINK:
      return "link";
    case TALVEC_MOVEMENT_PLUNGE_LINK:
      return "plunge-link";
    case TALVEC_MOVEMENT_PLUNGE_APPROACH:
      return "plunge-approach";
    default:
      return "move-" + std::to_string(movement);
  }
}

std::string CommandName(uint32_t command) {
  switch (command) {
    case TALVEC_COMMAND_LOCK_TOOL_AXIS:
      return "lock-tool-axis";
    case TALVEC_COMMAND_UNLOCK_TOOL_AXIS:
      return "unlock-tool-axis";
    default:
      return std::to_string(command);
  }
}

}  // namespace

void ToolpathWriter::Open(const char* name) {
  line_ = "open";
  AddText(name);
  EndLine();
}

void ToolpathWriter::Parameter(const char* name, const char* value) {
  line_ = "parameter";
  AddText(name);
  AddText(value);
  EndLine();
}

void ToolpathWriter::Point(const double* point, uint32_t movement) {
  AddPoint(point, movement);
  EndLine();
}

void ToolpathWriter::Point5D(const double* point, const double* toolAxis, uint32_t movement) {
  AddPoint(point, movement);
  AddText("axis");
  AddVector(toolAxis);
  EndLine();
}

void ToolpathWriter::ContactNormal(const double* normal) {
  line_ = "normal";
  AddVector(normal);
  EndLine();
}

void ToolpathWriter::Command(uint32_t command) {
  line_ = "command";
  AddText(CommandName(command));
  EndLine();
}

void ToolpathWriter::Close(const char* name) {
  line_ = "close";
  AddText(name);
  EndLine();
  out_.flush();
  RequireWritten();
  complete_ = true;
}

void ToolpathWriter::AddPoint(const double* point, uint32_t movement) {
  ++points_;
  line_ = MovementName(movement);
  AddVector(point);
}

void ToolpathWriter::AddText(std::string_view text) {
  line_ += ' ';
  // A line break in a name from the job file must not be able to forge a move.
  for (const char byte : text) line_ += static_cast<unsigned char>(byte) < ' ' ? ' ' : byte;
}

void ToolpathWriter::AddVector(const double* xyz) {
  for (const double value : std::span(xyz, 3)) {
    char digits[std::numeric_limits<double>::max_exponent10 + kDecimals + 4];
    const double shown = std::abs(value) <= kHalfOfLastDecimal ? 0.0 : value;  // No "-0.000000".
    char* end =
        std::to_chars(digits, std::end(digits), shown, std::chars_format::fixed, kDecimals).ptr;
    AddText({digits, end});
  }
}

void ToolpathWriter::EndLine() {
  line_ += '\n';
  out_ << line_;
  RequireWritten();
}

void ToolpathWriter::RequireWritten() const {
  if (!out_) throw std::runtime_error("cannot write the toolpath");
}

}  // namespace zxhost
