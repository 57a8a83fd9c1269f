#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

namespace tredlix {

// Local clock time of one moment; Ticks counts 100-nanosecond units within the second.
struct TimeOfDay {
  int Hour = 0;
  int Minute = 0;
  int Second = 0;
  int Ticks = 0;
};

// "13:05:09.1234567"; a whole second has no fraction ("13:05:09").
std::string FormatTimeOfDay(const TimeOfDay& time);

// Non-ASCII characters of a UTF-8 text become one '?' each.
std::string ToLogAscii(std::string_view utf8);

// The debug log: "Tredlix.log" in the current working folder, one line per event,
// opened and closed for every line. Off unless the process was started with
// TREDLIX_DEBUG_LOG=1; a log that cannot be opened, or that is not a regular file of its
// own (a symbolic link, a FIFO), is skipped without a word.
class DebugLog {
 public:
  using Clock = std::function<std::chrono::system_clock::time_point()>;

  DebugLog() = default;
  explicit DebugLog(bool debugLogNeeded, Clock clock = {});

  static DebugLog FromEnvironment();

  bool DebugLogNeeded() const { return debugLogNeeded_; }

  void WriteLog(std::string_view message) const;

  // Creates the file when it is missing and appends the start banner.
  void WriteStartBanner() const;

 private:
  TimeOfDay Now(std::tm* date) const;

  bool debugLogNeeded_ = false;
  Clock clock_;
};

}  // namespace tredlix
