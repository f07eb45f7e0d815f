/*
 * Writes messages and a progress bar to standard error and counts the warnings and errors. A
 * message first wipes the bar, and the next Progress call draws it again below; barWidth_ is 0
 * while there is no bar to wipe.
 */
#include "Console.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "System.h"

namespace zxhost {

Console::Console(bool verbose) : verbose_(verbose), onTerminal_(StandardErrorIsTerminal()) {}

void Console::Say(std::string_view line) {
  HideProgress();
  std::cerr << std::string(line) + '\n';
}

void Console::Debug(const std::string& text) {
  if (verbose_) Say("debug: " + text);
}

void Console::Warning(const std::string& text) {
  ++warnings_;
  Say("warning: " + text);
}

void Console::Error(uint32_t code, const std::string& text) {
  // The kernel sends a fatal error twice: with its own code, then as the reason the run ended.
  if (errors_ > 0 && text == lastError_) return;
  ++errors_;
  lastError_ = text;
  Say("error " + std::to_string(code) + ": " + text);
}

void Console::Task(const std::string& task) {
  task_ = task;
  if (verbose_) Say("task: " + task);
  HideProgress();
}

void Console::Progress(float fraction) {
  if (!onTerminal_) return;
  constexpr size_t kCells = 30;
  const auto percent = static_cast<size_t>(std::lround(100 * std::clamp(fraction, 0.0f, 1.0f)));
  // Rounds down, so the last cell fills only at 100 percent: 99 gives 30 * 99 / 100 = 29 cells.
  const size_t full = kCells * percent / 100;
  std::string bar = "[" + std::string(full, '#') + std::string(kCells - full, '.') + "] " +
                    std::to_string(percent) + "% " + task_;
  // Pads with spaces to the widest text since the bar was last hidden, or the tail of a longer one
  // would stay visible.
  barWidth_ = std::max(barWidth_, bar.size());
  bar.resize(barWidth_, ' ');
  std::cerr << '\r' + bar;
}

void Console::HideProgress() {
  if (barWidth_ == 0) return;
  std::cerr << '\r' + std::string(barWidth_, ' ') + '\r';
  barWidth_ = 0;
}

}  // namespace zxhost
