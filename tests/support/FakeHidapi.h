/*
 * Stands in for the HID library with devices held in memory, so that tests can script answers,
 * failures and stalled writes. Opening a path attaches a device to the node of that path; a write
 * is recorded there, and its scripted answer is queued for each open handle, from which reads take
 * it. The node's mutex guards this shared state, and the node must outlive its devices.
 */
#pragma once

#include <algorithm>
#include <array>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "device/HidApi.h"

namespace tredlix::testing {

using HidPayload = std::array<std::uint8_t, 16>;

// The kernel side of one hidraw node: every open handle gets its own copy of each input report.
struct FakeNode {
  std::mutex Mutex;
  std::condition_variable Changed;
  // Points into the open FakeDevice objects, which add and remove their own queue.
  std::vector<std::deque<HidPayload>*> Queues;
  std::vector<std::vector<std::uint8_t>> Written;
  // Called with Mutex held, so it must not call anything that locks the same node.
  std::function<std::optional<HidPayload>(const std::vector<std::uint8_t>&)> Answer;
  int WriteErrno = 0;  // a failing write when not 0
  int ReadErrno = 0;
  bool HoldWrites = false;
  bool WriteEntered = false;

  // Takes no lock itself: Write calls it while holding Mutex, which is not recursive.
  void Deliver(const HidPayload& report) {
    for (auto* queue : Queues) queue->push_back(report);
  }
  void Release() {
    std::lock_guard lock(Mutex);
    HoldWrites = false;
    Changed.notify_all();
  }
  // Lets a test set HoldWrites, start a write on another thread, wait here until it has begun and
  // then let it go on with Release. WriteEntered is not reset, so later calls return at once.
  void AwaitWriteEntered() {
    std::unique_lock lock(Mutex);
    Changed.wait(lock, [this] { return WriteEntered; });
  }
};

class FakeDevice final : public HidApiDevice {
 public:
  explicit FakeDevice(FakeNode& node) : node_(node) {
    std::lock_guard lock(node_.Mutex);
    node_.Queues.push_back(&queue_);
  }
  ~FakeDevice() override {
    std::lock_guard lock(node_.Mutex);
    std::erase(node_.Queues, &queue_);
  }
  int Write(const std::uint8_t* data, std::size_t length, int& errorCode) override {
    std::unique_lock lock(node_.Mutex);
    node_.WriteEntered = true;
    node_.Changed.notify_all();
    // Waiting gives up the mutex, which lets Release get in.
    node_.Changed.wait(lock, [this] { return !node_.HoldWrites; });
    if (node_.WriteErrno != 0) {
      errorCode = node_.WriteErrno;
      return -1;
    }
    node_.Written.emplace_back(data, data + length);
    if (node_.Answer) {
      if (const auto reply = node_.Answer(node_.Written.back())) node_.Deliver(*reply);
    }
    return static_cast<int>(length);
  }
  int ReadTimeout(std::uint8_t* data, std::size_t length, int /*milliseconds*/, int& errorCode) override {
    std::lock_guard lock(node_.Mutex);
    if (node_.ReadErrno != 0) {
      errorCode = node_.ReadErrno;
      return -1;
    }
    if (queue_.empty()) {
      return 0;  // the time-out, without the waiting
    }
    // A shorter buffer gets the start of the report and the rest is dropped with it.
    const std::size_t count = std::min(length, queue_.front().size());
    std::copy_n(queue_.front().begin(), count, data);
    queue_.pop_front();
    return static_cast<int>(count);
  }
  std::string ErrorText() override { return node_.WriteErrno != 0 ? "Broken pipe" : "I/O error"; }

 private:
  FakeNode& node_;
  std::deque<HidPayload> queue_;
};

class FakeHidApi final : public HidApi {
 public:
  std::vector<HidApiInterface> Listed;
  // A map keeps its elements in place when others are added, so the references held by open
  // devices stay valid.
  std::map<std::string, FakeNode> Nodes;
  std::map<std::string, int> OpenErrors;

  std::vector<HidApiInterface> Enumerate() override { return Listed; }
  HidApiOpen Open(const std::string& path) override {
    if (const auto error = OpenErrors.find(path); error != OpenErrors.end()) {
      return {nullptr, error->second, "Failed to open a device with path '" + path + "': no"};
    }
    return {std::make_unique<FakeDevice>(Nodes[path]), 0, {}};
  }
};

}  // namespace tredlix::testing
