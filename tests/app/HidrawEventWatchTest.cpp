/*
 * Checks which batches of hidraw events make HidrawEventWatch signal a device change, and how
 * often. ScriptedHidrawEvents stands in for the system's event source: Send queues a batch and
 * writes a byte to a pipe, the Qt event loop wakes the watch, and NextEvent hands out events until
 * it returns nothing. Each EventCase pairs a batch with the number of signals expected.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QSignalSpy>
#include <QTest>
#include <deque>
#include <vector>

#include "app/HidrawEventWatch.h"

namespace tredlix::testing {
namespace {

// Events a test hands over in batches, with a pipe to wake the watch as the system's socket would.
class ScriptedHidrawEvents : public HidrawEventSource {
 public:
  // The pipe must not block, because NextEvent reads until nothing is left and would otherwise
  // hang on the empty pipe.
  ScriptedHidrawEvents() { EXPECT_EQ(pipe2(pipe_, O_NONBLOCK | O_CLOEXEC), 0); }
  ~ScriptedHidrawEvents() override {
    close(pipe_[0]);
    close(pipe_[1]);
  }
  // A copy would close the same two descriptors a second time.
  ScriptedHidrawEvents(const ScriptedHidrawEvents&) = delete;
  ScriptedHidrawEvents& operator=(const ScriptedHidrawEvents&) = delete;

  // One byte wakes the watch for the whole batch, even an empty one.
  void Send(const std::vector<HidrawEvent>& events) {
    pending_.insert(pending_.end(), events.begin(), events.end());
    readable_ = true;
    ASSERT_EQ(write(pipe_[1], "x", 1), 1);
  }
  // The flag matters for an empty batch: pending_ is empty from the start, so only readable_ shows
  // that the watch has not looked yet.
  bool AllRead() const { return pending_.empty() && !readable_; }

  int Descriptor() const override { return pipe_[0]; }
  std::optional<HidrawEvent> NextEvent() override {
    char wake[16];
    // The bytes carry no data, but they have to be drained or the descriptor would stay readable
    // and wake the watch again.
    while (read(pipe_[0], wake, sizeof wake) > 0) {
    }
    readable_ = false;
    if (pending_.empty()) {
      return std::nullopt;
    }
    HidrawEvent next = pending_.front();
    pending_.pop_front();
    return next;
  }

 private:
  int pipe_[2] = {-1, -1};
  std::deque<HidrawEvent> pending_;
  bool readable_ = false;
};

const std::string Usb = "/devices/pci0000:00/0000:00:14.0/usb1/1-2/1-2:1.2/";

struct EventCase {
  // Becomes part of the test's name, so it must be unique and hold only letters, digits or
  // underscores.
  const char* name;
  std::vector<HidrawEvent> batch;
  int changes;  // signals the watch gives for the batch
};

class HidrawWatch : public ::testing::TestWithParam<EventCase> {};

TEST_P(HidrawWatch, SaysWhenAPedalWasPluggedInOrOut) {
  auto source = std::make_unique<ScriptedHidrawEvents>();
  // The watch takes over the source, so this reference is good only while the watch keeps it
  // alive.
  ScriptedHidrawEvents& events = *source;
  HidrawEventWatch watch(std::move(source));
  QSignalSpy changes(&watch, &DeviceChangeWatch::DevicesChanged);

  events.Send(GetParam().batch);
  // Waits for the source to be read rather than for a signal, so a case expecting 0 fails if a
  // signal does come instead of passing before the watch has run.
  QTRY_VERIFY(events.AllRead());
  EXPECT_EQ(changes.count(), GetParam().changes);
}

// The ids are matched by position and without regard to case: 33F1 then 0A02 counts, as does 33f1
// then 0a02, but 33F2, 0A03 or the two swapped do not. Only add and remove actions count, and the
// path must lead to a hidraw node.
INSTANTIATE_TEST_SUITE_P(
    Events, HidrawWatch,
    ::testing::Values(EventCase{"PedalAdded", {{"add", Usb + "0003:33F1:0A02.0005/hidraw/hidraw3"}}, 1},
                      EventCase{"PedalRemoved", {{"remove", Usb + "0003:33F1:0A02.0005/hidraw/hidraw3"}}, 1},
                      EventCase{"LowerCaseIds", {{"add", Usb + "0003:33f1:0a02.0005/hidraw/hidraw3"}}, 1},
                      // One plug-in makes a node per interface: one change.
                      EventCase{"EveryInterfaceOfOnePedal",
                                {{"add", Usb + "0003:33F1:0A02.0005/hidraw/hidraw3"},
                                 {"add", Usb + "0003:33F1:0A02.0006/hidraw/hidraw4"},
                                 {"add", Usb + "0003:33F1:0A02.0007/hidraw/hidraw5"}},
                                1},
                      EventCase{"PedalAmongOthers",
                                {{"add", Usb + "0003:046D:C52B.0001/hidraw/hidraw0"},
                                 {"add", Usb + "0003:33F1:0A02.0005/hidraw/hidraw3"}},
                                1},
                      EventCase{"OtherVendor", {{"add", Usb + "0003:33F2:0A02.0005/hidraw/hidraw3"}}, 0},
                      EventCase{"OtherProduct", {{"add", Usb + "0003:33F1:0A03.0005/hidraw/hidraw3"}}, 0},
                      EventCase{"ProductAndVendorSwapped", {{"add", Usb + "0003:0A02:33F1.0005/hidraw/hidraw3"}}, 0},
                      EventCase{"NodeChanged", {{"change", Usb + "0003:33F1:0A02.0005/hidraw/hidraw3"}}, 0},
                      EventCase{"DriverBound", {{"bind", Usb + "0003:33F1:0A02.0005/hidraw/hidraw3"}}, 0},
                      EventCase{"NotAHidrawNode", {{"add", Usb + "0003:33F1:0A02.0005"}}, 0},
                      EventCase{"ShortName", {{"add", "/0003:33F1:0A02/hidraw/hidraw3"}}, 0},
                      EventCase{"NoPath", {{"add", ""}}, 0}, EventCase{"NoEvent", {}, 0}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
}  // namespace tredlix::testing
