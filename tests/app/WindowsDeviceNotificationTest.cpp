/*
 * Sends device change messages by hand to the hidden window behind the device interface events and
 * checks which names reach the callback. Only the arrival and the completed removal of a device
 * interface are handed on, with the name unchanged. Send builds each message from a Notification,
 * and the list of cases at the end pairs each message with the expected result.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/WindowsDeviceInterfaceEvents.h"

// clang-format off
#include <windows.h>
#include <dbt.h>
// clang-format on

namespace tredlix::testing {
namespace {

// A WM_DEVICECHANGE message as the system sends it: the event and, for most, a broadcast
// structure of the given device type whose name follows its header.
struct Notification {
  const char* name;
  WPARAM event;
  DWORD deviceType;  // 0: no structure at all
  std::wstring interfaceName;
  // Whether the callback is expected to receive the name.
  bool handedOn;
};

LRESULT Send(HWND window, const Notification& notification) {
  if (notification.deviceType == 0) {
    return SendMessageW(window, WM_DEVICECHANGE, notification.event, 0);
  }
  // The terminating zero is counted too, since the name in the structure ends with it.
  const std::size_t nameBytes = (notification.interfaceName.size() + 1) * sizeof(wchar_t);
  // The structure is followed by room for the name, because its own dbcc_name member is declared
  // with a single character.
  std::vector<unsigned char> broadcast(sizeof(DEV_BROADCAST_DEVICEINTERFACE_W) + nameBytes);
  DEV_BROADCAST_DEVICEINTERFACE_W header{};
  // The size covers the name as well, not just the fixed part.
  header.dbcc_size = static_cast<DWORD>(broadcast.size());
  header.dbcc_devicetype = notification.deviceType;
  std::memcpy(broadcast.data(), &header, sizeof header);
  // The name has to be copied after the header, whose own empty dbcc_name would otherwise
  // overwrite its first character.
  std::memcpy(broadcast.data() + offsetof(DEV_BROADCAST_DEVICEINTERFACE_W, dbcc_name),
              notification.interfaceName.c_str(), nameBytes);
  // SendMessageW returns only after the window has handled the message, so the buffer lives long
  // enough and the caller can check the result at once.
  return SendMessageW(window, WM_DEVICECHANGE, notification.event, reinterpret_cast<LPARAM>(broadcast.data()));
}

const std::wstring Pedal = L"\\\\?\\HID#VID_33F1&PID_0A02&MI_00#7&1&0&0000#{4d1e55b2-f16f-11cf-88cb-001111000030}";

class WindowsDeviceNotifications : public ::testing::TestWithParam<Notification> {};

TEST_P(WindowsDeviceNotifications, HandOnTheNamesOfInterfacesThatArrivedOrWent) {
  WindowsDeviceInterfaceEventsResult events = OpenWindowsDeviceInterfaceEvents();
  ASSERT_TRUE(events.Source) << events.Error;
  std::vector<std::string> names;
  events.Source->Start([&names](std::string_view name) { names.emplace_back(name); });
  // A message-only window is not found among the top-level windows, so the search starts from
  // HWND_MESSAGE.
  const HWND window = FindWindowExW(HWND_MESSAGE, nullptr, DeviceNotificationWindowClass, nullptr);
  ASSERT_NE(window, nullptr);

  Send(window, GetParam());
  const std::vector<std::string> expected =
      GetParam().handedOn ? std::vector<std::string>{"\\\\?\\HID#VID_33F1&PID_0A02&MI_00#7&1&0&0000#{4d1e55b2-f16f-11cf-"
                                                     "88cb-001111000030}"}
                          : std::vector<std::string>{};
  EXPECT_EQ(names, expected);
}

// The cases not handed on each differ in one respect: a removal that is only asked for, messages
// without a structure, and a structure for a volume instead of an interface.
INSTANTIATE_TEST_SUITE_P(
    Messages, WindowsDeviceNotifications,
    ::testing::Values(Notification{"Arrival", DBT_DEVICEARRIVAL, DBT_DEVTYP_DEVICEINTERFACE, Pedal, true},
                      Notification{"Removal", DBT_DEVICEREMOVECOMPLETE, DBT_DEVTYP_DEVICEINTERFACE, Pedal, true},
                      Notification{"RemovalAsked", DBT_DEVICEQUERYREMOVE, DBT_DEVTYP_DEVICEINTERFACE, Pedal, false},
                      Notification{"DeviceNodesChanged", DBT_DEVNODES_CHANGED, 0, L"", false},
                      Notification{"ArrivalWithoutData", DBT_DEVICEARRIVAL, 0, L"", false},
                      Notification{"VolumeArrival", DBT_DEVICEARRIVAL, DBT_DEVTYP_VOLUME, L"", false}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// Two watches at once (a test beside the program's own) each get their window.
TEST(WindowsDeviceNotifications, OpenTwiceAtOnce) {
  WindowsDeviceInterfaceEventsResult first = OpenWindowsDeviceInterfaceEvents();
  WindowsDeviceInterfaceEventsResult second = OpenWindowsDeviceInterfaceEvents();
  EXPECT_TRUE(first.Source) << first.Error;
  EXPECT_TRUE(second.Source) << second.Error;
}

}  // namespace
}  // namespace tredlix::testing
