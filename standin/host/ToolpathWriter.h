#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

namespace zxhost {

// Writes each toolpath event as one line, and throws when the line cannot be written.
class ToolpathWriter {
 public:
  explicit ToolpathWriter(std::ostream& out) : out_(out) {}

  void Open(const char* name);
  void Parameter(const char* name, const char* value);
  void Point(const double* point, uint32_t movement);
  void Point5D(const double* point, const double* toolAxis, uint32_t movement);
  void ContactNormal(const double* normal);
  void Command(uint32_t command);
  void Close(const char* name);

  size_t Points() const { return points_; }
  bool IsComplete() const { return complete_; }

 private:
  void AddPoint(const double* point, uint32_t movement);
  void AddText(std::string_view text);
  void AddVector(const double* xyz);
  void EndLine();
  void RequireWritten() const;

  std::ostream& out_;
  std::string line_;
  size_t points_ = 0;
  bool complete_ = false;
};

}  // namespace zxhost
