/*
 * Plays device interface names into a DeviceInterfaceWatch and counts the DevicesChanged signals
 * that come out. The watch owns a scripted source and gives it a receiver through Start, while the
 * test keeps a reference and pushes names through Send. The counts are read only after the event
 * loop has run for a while, not straight after a Send.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <string>
#include <vector>

#include "app/DeviceInterfaceWatch.h"

namespace tredlix::testing {
namespace {

// Hands the watch the names a test gives, as the system's notifications would, one by one.
class ScriptedDeviceInterfaceEvents : public DeviceInterfaceEventSource {
 public:
  void Start(Receiver receiver) override { receiver_ = std::move(receiver); }
  // Needs Start to have run first, since that is what sets the receiver; an empty list calls
  // nothing.
  void Send(const std::vector<std::string>& names) const {
    for (const std::string& name : names) {
      receiver_(name);
    }
  }

 private:
  Receiver receiver_;
};

// End of a HID interface name: the # and the class GUID that Windows gives HID devices.
const std::string HidClass = "#{4d1e55b2-f16f-11cf-88cb-001111000030}";

struct InterfaceCase {
  const char* name;
  std::vector<std::string> batch;
  int changes;  // signals the watch gives for the batch
};

class DeviceInterfaces : public ::testing::TestWithParam<InterfaceCase> {};

TEST_P(DeviceInterfaces, SayWhenAPedalWasPluggedInOrOut) {
  auto source = std::make_unique<ScriptedDeviceInterfaceEvents>();
  // Taken before the move: moving the unique_ptr changes the owner, not the object, so the
  // reference holds as long as the watch keeps the source.
  const ScriptedDeviceInterfaceEvents& events = *source;
  DeviceInterfaceWatch watch(std::move(source));
  QSignalSpy changes(&watch, &DeviceChangeWatch::DevicesChanged);

  events.Send(GetParam().batch);
  // A fixed wait, because some rows expect no signal at all and a surplus second one needs time to
  // show up.
  QTest::qWait(50);
  EXPECT_EQ(changes.count(), GetParam().changes);
}

// The ids count in upper or lower case, but only whole and in their own place: VID_33F10 begins
// with 33F1 and still gives 0, and so does the right pair standing behind one more #.
INSTANTIATE_TEST_SUITE_P(
    Names, DeviceInterfaces,
    ::testing::Values(
        InterfaceCase{"Pedal", {"\\\\?\\HID#VID_33F1&PID_0A02&MI_00#7&2c1e3f4a&0&0000" + HidClass}, 1},
        InterfaceCase{"LowerCase", {"\\\\?\\hid#vid_33f1&pid_0a02&mi_00#7&2c1e3f4a&0&0000" + HidClass}, 1},
        InterfaceCase{"NoInterfaceNumber", {"\\\\?\\HID#VID_33F1&PID_0A02#6&1b2c3d4e&0&0000" + HidClass}, 1},
        InterfaceCase{"CollectionNumber", {"\\\\?\\HID#VID_33F1&PID_0A02&MI_01&Col02#7&aa&0&0001" + HidClass}, 1},
        // Each interface of one pedal comes on its own: one change.
        InterfaceCase{"EveryInterfaceOfOnePedal",
                      {"\\\\?\\HID#VID_33F1&PID_0A02&MI_00#7&1&0&0000" + HidClass,
                       "\\\\?\\HID#VID_33F1&PID_0A02&MI_01#7&2&0&0000" + HidClass,
                       "\\\\?\\HID#VID_33F1&PID_0A02&MI_02#7&3&0&0000" + HidClass},
                      1},
        InterfaceCase{"PedalAmongOthers",
                      {"\\\\?\\HID#VID_046D&PID_C52B&MI_00#7&4&0&0000" + HidClass,
                       "\\\\?\\HID#VID_33F1&PID_0A02&MI_00#7&1&0&0000" + HidClass},
                      1},
        InterfaceCase{"OtherVendor", {"\\\\?\\HID#VID_33F2&PID_0A02&MI_00#7&1&0&0000" + HidClass}, 0},
        InterfaceCase{"OtherProduct", {"\\\\?\\HID#VID_33F1&PID_0A03&MI_00#7&1&0&0000" + HidClass}, 0},
        InterfaceCase{"ProductAndVendorSwapped", {"\\\\?\\HID#VID_0A02&PID_33F1&MI_00#7&1&0&0000" + HidClass}, 0},
        InterfaceCase{"LongerVendor", {"\\\\?\\HID#VID_33F10&PID_0A02#7&1&0&0000" + HidClass}, 0},
        // The ids of the instance part are not the device's.
        InterfaceCase{"IdsOnlyInTheInstance", {"\\\\?\\HID#Other#VID_33F1&PID_0A02" + HidClass}, 0},
        InterfaceCase{"NotHid", {"\\\\?\\USB#VID_33F1&PID_0A02#5&1&0&1#{a5dcbf10-6530-11d2-901f-00c04fb951ed}"}, 0},
        InterfaceCase{"NoIdsEnd", {"\\\\?\\HID#VID_33F1&PID_0A02"}, 0}, InterfaceCase{"Empty", {""}, 0},
        InterfaceCase{"NoEvent", {}, 0}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(DeviceInterfaceWatch, SaysEachLaterPlugAgain) {
  auto source = std::make_unique<ScriptedDeviceInterfaceEvents>();
  const ScriptedDeviceInterfaceEvents& events = *source;
  DeviceInterfaceWatch watch(std::move(source));
  QSignalSpy changes(&watch, &DeviceChangeWatch::DevicesChanged);
  const std::string pedal = "\\\\?\\HID#VID_33F1&PID_0A02&MI_00#7&1&0&0000" + HidClass;

  events.Send({pedal});
  // The first signal has to arrive before the second name goes out, since names of one batch are
  // expected to give a single signal.
  QTRY_COMPARE(changes.count(), 1);
  events.Send({pedal});
  QTRY_COMPARE(changes.count(), 2);
}

}  // namespace
}  // namespace tredlix::testing
