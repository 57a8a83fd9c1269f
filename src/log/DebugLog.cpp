/*
 * Writes time-stamped ASCII lines to the debug log when it is switched on. WriteLog reads the
 * clock through Now, formats the time, reduces the message to ASCII and hands the finished line
 * over to be appended; WriteStartBanner builds its text and goes through WriteLog too. The clock
 * can be replaced by the caller, which makes the time stamps predictable.
 */
#include "log/DebugLog.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "fileio/AppendFile.h"
#include "log/LocalTime.h"

namespace tredlix {
namespace {

constexpr const char* LogFileName = "Tredlix.log";
constexpr std::string_view Stars = "*****************************";

std::string TwoDigits(int value) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

}  // namespace

std::string FormatTimeOfDay(const TimeOfDay& time) {
  std::string text = TwoDigits(time.Hour) + ":" + TwoDigits(time.Minute) + ":" + TwoDigits(time.Second);
  if (time.Ticks != 0) {
    char fraction[24];
    // Padded to seven digits so that the fraction keeps its value: 5 ticks give ".0000005", not
    // ".5".
    std::snprintf(fraction, sizeof fraction, ".%07d", time.Ticks);
    text += fraction;
  }
  return text;
}

std::string ToLogAscii(std::string_view utf8) {
  std::string ascii;
  ascii.reserve(utf8.size());
  for (const char c : utf8) {
    // Through unsigned char, because a plain char may be signed and every byte would then be below
    // 0x80.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      ascii += c;
    } else if ((byte & 0xC0) != 0x80) {
      // For the bytes C3 A9 the first gives the '?' and the second, 10xxxxxx in binary, gives
      // nothing.
      ascii += '?';  // lead byte of a multi-byte character; its continuation bytes are dropped
    }
  }
  return ascii;
}

DebugLog::DebugLog(bool debugLogNeeded, Clock clock) : debugLogNeeded_(debugLogNeeded), clock_(std::move(clock)) {}

DebugLog DebugLog::FromEnvironment() {
  const char* value = std::getenv("TREDLIX_DEBUG_LOG");
  // Exactly "1" switches the log on; unset, empty, "0" or "true" leave it off.
  return DebugLog(value != nullptr && std::string_view(value) == "1");
}

TimeOfDay DebugLog::Now(std::tm* date) const {
  // An empty Clock, the default, means the system clock.
  const auto now = clock_ ? clock_() : std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  const std::tm local = LocalCalendarTime(seconds);
  if (date != nullptr) {
    *date = local;
  }
  // What is left after the whole seconds, so 0.1234567 s becomes 1234567 ticks.
  const auto sinceSecond = now - std::chrono::system_clock::from_time_t(seconds);
  const auto ticks =
      std::chrono::duration_cast<std::chrono::duration<long long, std::ratio<1, 10'000'000>>>(sinceSecond);
  return TimeOfDay{local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(ticks.count())};
}

void DebugLog::WriteLog(std::string_view message) const {
  if (!debugLogNeeded_) {
    return;
  }
  // Not through a symbolic link (the log would land in whatever file it names), and never a
  // FIFO or a device, which could hold every command up.
  static_cast<void>(
      AppendToRegularFile(LogFileName, FormatTimeOfDay(Now(nullptr)) + " " + ToLogAscii(message) + "\r\n"));
}

void DebugLog::WriteStartBanner() const {
  if (!debugLogNeeded_) {
    return;
  }
  std::tm date{};
  // The first eight characters are "13:05:09"; the cut drops a fraction if there is one.
  const std::string time = FormatTimeOfDay(Now(&date)).substr(0, 8);
  char day[40];
  // std::tm counts years from 1900 and months from 0, so 124 and 0 print as 2024/01.
  std::snprintf(day, sizeof day, "%04d/%02d/%02d", date.tm_year + 1900, date.tm_mon + 1, date.tm_mday);
  WriteLog(std::string(Stars) + " formMain Newly Started at " + time + " on " + day + " " + std::string(Stars));
}

}  // namespace tredlix
