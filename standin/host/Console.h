#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zxhost {

// All that goes to standard error: messages and, on a terminal, a progress bar below them.
class Console {
 public:
  explicit Console(bool verbose);

  void Say(std::string_view line);
  void Debug(const std::string& text);
  void Warning(const std::string& text);
  void Error(uint32_t code, const std::string& text);

  void Task(const std::string& task);
  void Progress(float fraction);
  void HideProgress();

  size_t Warnings() const { return warnings_; }
  size_t Errors() const { return errors_; }

 private:
  bool verbose_;
  bool onTerminal_;
  std::string task_;
  size_t barWidth_ = 0;
  std::string lastError_;
  size_t warnings_ = 0;
  size_t errors_ = 0;
};

}  // namespace zxhost
