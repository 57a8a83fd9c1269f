#include <gtest/gtest.h>

#include "cli/DeviceSelector.h"

namespace tredlix::cli {
namespace {

struct SelectorCase {
  const char* selector;
  std::vector<int> named;
};

TEST(DevicesNamedByTest, NumberPathOrSerialNumber) {
  const std::vector<DeviceIdentity> devices = {
      {"/dev/hidraw3", "A0042"}, {"/dev/hidraw5", ""}, {"/dev/hidraw9", "0001"}, {"/dev/hidraw11", "A0042"}};
  const SelectorCase cases[] = {
      {"2", {2}},
      {"/dev/hidraw9", {3}},
      {"0001", {1, 3}},   // device 1 by number, device 3 by serial number
      {"A0042", {1, 4}},  // two devices report the same serial number
      {"5", {}},
      {"0", {}},
      {"", {}},  // no serial number is not a serial number
      {"/dev/hidraw", {}},
      {"a0042", {}},
      {"2 ", {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DevicesNamedBy(c.selector, devices), c.named) << "'" << c.selector << "'";
  }
}

TEST(IsDeviceNumberTest, OnlyWholeNumbersFromOne) {
  EXPECT_TRUE(IsDeviceNumber("1"));
  EXPECT_TRUE(IsDeviceNumber("007"));
  EXPECT_FALSE(IsDeviceNumber("0"));
  EXPECT_FALSE(IsDeviceNumber("-1"));
  EXPECT_FALSE(IsDeviceNumber("1a"));
  EXPECT_FALSE(IsDeviceNumber("99999999999"));
  EXPECT_FALSE(IsDeviceNumber(""));
}

}  // namespace
}  // namespace tredlix::cli
