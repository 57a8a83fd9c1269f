/*
 * Checks the exact text of the device table, header included, in English and Japanese. Device
 * builds each FoundDevice row from plain values, and the tests compare the whole string
 * DeviceTable returns, so padding, column gaps and line ends all count.
 */
#include <gtest/gtest.h>

#include "cli/DeviceTableText.h"

namespace tredlix::cli {
namespace {

FoundDevice Device(int number, FirmwareVersion version, int pedals, std::string path, std::string serial) {
  FoundDevice device;
  device.Slot = DeviceSlot{number};
  device.Version = version;
  device.PedalCount = pedals;
  device.Path = std::move(path);
  device.SerialNumber = std::move(serial);
  return device;
}

TEST(DeviceTableTest, ColumnsLineUpUnderTheHeader) {
  // A column is as wide as its widest cell plus two spaces: "10.255.0" has 8 characters, so
  // VERSION is padded to 10. An empty serial number shows as "-", and the last column gets no
  // padding.
  EXPECT_EQ(DeviceTable(
                {Device(1, {2, 3, 2}, 3, "simulator:1", ""), Device(12, {10, 255, 0}, 5, "/dev/hidraw12", "A\x1b[0m")},
                Language::English),
            "DEVICE  VERSION   PEDALS  PATH           SERIAL\n"
            "1       2.3.2     3       simulator:1    -\n"
            "12      10.255.0  5       /dev/hidraw12  A\\x1B[0m\n");
  // Without rows the header alone sets the widths.
  EXPECT_EQ(DeviceTable({}, Language::English), "DEVICE  VERSION  PEDALS  PATH  SERIAL\n");
}

// A Japanese character takes two columns on a terminal.
TEST(DeviceTableTest, ColumnsLineUpUnderAJapaneseHeaderAndPath) {
  // "/dev/ペダル" takes 5 + 6 = 11 columns and the longer path 16, so 16 + 2 - 11 = 7 spaces follow
  // it.
  EXPECT_EQ(DeviceTable({Device(1, {2, 3, 2}, 3, "/dev/ペダル", ""), Device(2, {2, 3, 2}, 3, "/dev/hidraw12345", "")},
                        Language::Japanese),
            "デバイス  バージョン  ペダル数  パス              シリアル番号\n"
            "1         2.3.2       3         /dev/ペダル       -\n"
            "2         2.3.2       3         /dev/hidraw12345  -\n");
}

}  // namespace
}  // namespace tredlix::cli
