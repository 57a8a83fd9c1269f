/*
 * Replaces the HID layer with one whose results a test writes beforehand, and gives tests the
 * debug log as plain lines. A test fills the result and reply queues, runs the code, then compares
 * the recorded calls and reports. A reply arrives in two steps: StartRead remembers the caller's
 * buffer, and a later Wait that ends in Done fills it, so that buffer must live until then. The
 * log helper uses one fixed relative file name, so two of them alive in the same working folder
 * share a file.
 */
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "device/HidTransport.h"
#include "log/DebugLog.h"

namespace tredlix::testing {

// A transport that plays back scripted results and records every call.
// Empty result queues mean success; a successful read wait delivers the next reply.
class ScriptedTransport final : public HidTransport {
 public:
  std::deque<IoStart> WriteStartResults;
  std::deque<IoStart> ReadStartResults;
  std::deque<IoStatus> WaitResults;
  std::deque<HidReport> Replies;
  // Keyed by path and not used up: an entry fails the write open and the read open alike, on every
  // run.
  std::map<std::string, OpenResult> OpenFailures;

  std::vector<std::string> Calls;
  std::vector<HidReport> Written;
  std::vector<DeviceHandle> Closed;

  OpenResult Open(const std::string& path, OpenAccess access) override {
    Calls.push_back(std::string(access == OpenAccess::Write ? "OpenWrite " : "OpenRead ") + path);
    if (const auto failure = OpenFailures.find(path); failure != OpenFailures.end()) {
      return failure->second;
    }
    // Handle numbers count up from 1 and are not reused after Close.
    return {nextHandle_++, 0, false};
  }
  void Close(DeviceHandle handle) override { Closed.push_back(handle); }
  IoStart StartWrite(DeviceHandle handle, const HidReport& report) override {
    Calls.push_back("StartWrite " + std::to_string(handle));
    Written.push_back(report);
    // Forgets the last read buffer, so the wait for this write cannot use up a reply meant for the
    // read after it.
    readInto_ = nullptr;
    return Next(WriteStartResults, IoStart{IoStatus::Pending});
  }
  IoStart StartRead(DeviceHandle handle, HidReport& report) override {
    Calls.push_back("StartRead " + std::to_string(handle));
    readInto_ = &report;
    return Next(ReadStartResults, IoStart{IoStatus::Pending});
  }
  IoStatus Wait(std::uint32_t milliseconds) override {
    Calls.push_back("Wait " + std::to_string(milliseconds));
    const IoStatus result = Next(WaitResults, IoStatus::Done);
    // A wait that times out or fails leaves the reply queued for a later one. With no reply left,
    // Done is still returned and the buffer stays as it was.
    if (result == IoStatus::Done && readInto_ != nullptr && !Replies.empty()) {
      *readInto_ = Replies.front();
      Replies.pop_front();
    }
    return result;
  }
  void CancelIo(DeviceHandle handle) override { Calls.push_back("CancelIo " + std::to_string(handle)); }

 private:
  template <class Result>
  static Result Next(std::deque<Result>& results, Result otherwise) {
    if (results.empty()) {
      return otherwise;
    }
    const Result result = results.front();
    results.pop_front();
    return result;
  }
  DeviceHandle nextHandle_ = 1;
  HidReport* readInto_ = nullptr;
};

inline HidReport Report(std::initializer_list<std::uint8_t> leading) {
  HidReport report{};
  std::size_t i = 0;
  for (const std::uint8_t byte : leading) {
    // Bytes not given stay zero; a list longer than the report makes at() throw.
    report.at(i++) = byte;
  }
  return report;
}

// The debug log in the test's own working folder, switched on, started empty.
class LogFile {
 public:
  // Log is constructed before this body runs, so the removal comes after it and before the first
  // message of the test.
  LogFile() { std::filesystem::remove(Path); }
  DebugLog Log{true};

  // The messages, without the time of day.
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    std::ifstream in(Path, std::ios::binary);
    for (std::string line; std::getline(in, line);) {
      if (!line.empty() && line.back() == '\r') {
        line.pop_back();
      }
      // Without a space find gives npos, and npos + 1 wraps to 0, so such a line is kept whole.
      lines.push_back(line.substr(line.find(' ') + 1));
    }
    return lines;
  }
  bool Exists() const { return std::filesystem::exists(Path); }

  static inline const std::filesystem::path Path = "Tredlix.log";
};

}  // namespace tredlix::testing
