#include "device/Discovery.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ScriptedRig.h"
#include "SimulatedRig.h"
#include "device/HardwareId.h"
#include "model/FirmwareGate.h"
#include "tredlix/BuildConfig.h"

namespace tredlix {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using testing::SimulatedRig;

const std::string OurId = FormatHardwareId(build::VendorId, build::ProductId, 2);

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

class ListedEnumerator final : public HidEnumerator {
 public:
  explicit ListedEnumerator(HidEnumeration listing) : listing_(std::move(listing)) {}
  HidEnumeration Enumerate() override { return listing_; }

 private:
  HidEnumeration listing_;
};

struct MatchRow {
  const char* Name;
  std::string Id;
  bool Matches;
};

const MatchRow MatchRows[] = {
    {"OurInterface", OurId, true},
    {"LowerCase", Lower(OurId), true},
    {"MixedCase",
     "hid\\Vid_" + Lower(std::string(build::VendorIdHex)) + "&PID_" + std::string(build::ProductIdHex) + "&mi_02",
     true},
    {"WithACollectionSuffix", OurId + "&Col01", true},
    {"MarkerAnywhere",
     "HID\\MI_02&VID_" + std::string(build::VendorIdHex) + "&PID_" + std::string(build::ProductIdHex) + "&REV_0100",
     true},
    {"AnotherInterface", FormatHardwareId(build::VendorId, build::ProductId, 0), false},
    {"InterfaceTwelve", FormatHardwareId(build::VendorId, build::ProductId, 0x12), false},
    {"AnotherVendor", FormatHardwareId(static_cast<std::uint16_t>(build::VendorId + 1), build::ProductId, 2), false},
    {"AnotherProduct", FormatHardwareId(build::VendorId, static_cast<std::uint16_t>(build::ProductId ^ 0x0100), 2),
     false},
    {"NoInterfaceAtAll", FormatHardwareId(build::VendorId, build::ProductId, -1), false},
    {"Empty", "", false},
};

class MatchRule : public ::testing::TestWithParam<MatchRow> {};

TEST_P(MatchRule, TakesInterfaceTwoOfOurVendorAndProductOnly) {
  EXPECT_EQ(MatchesDeviceFamily(GetParam().Id), GetParam().Matches);
}

INSTANTIATE_TEST_SUITE_P(Identifiers, MatchRule, ::testing::ValuesIn(MatchRows),
                         [](const auto& testInfo) { return std::string(testInfo.param.Name); });

TEST(HardwareId, IsUpperCaseHexadecimal) {
  EXPECT_EQ(FormatHardwareId(0x33f1, 0x0a02, 2), "HID\\VID_33F1&PID_0A02&MI_02");
  EXPECT_EQ(FormatHardwareId(0xABCD, 0x0001, 10), "HID\\VID_ABCD&PID_0001&MI_0A");
  EXPECT_EQ(FormatHardwareId(0x046D, 0xC52B, -1), "HID\\VID_046D&PID_C52B");
}

TEST(Discovery, TakesTheMatchingInterfacesInEnumerationOrder) {
  SimulatedRig rig({{}, {}, {}, {}, {}});
  ListedEnumerator enumerator({{{FormatHardwareId(build::VendorId, build::ProductId, 0), SimulatorBus::DevicePath(0)},
                                {Lower(OurId), SimulatorBus::DevicePath(1)},
                                {std::string("OTHER\0", 6) + OurId, SimulatorBus::DevicePath(2)},
                                {OurId, SimulatorBus::DevicePath(3), "A0042"},
                                {FormatHardwareId(static_cast<std::uint16_t>(build::VendorId + 1), build::ProductId, 2),
                                 SimulatorBus::DevicePath(4)}},
                               EnumerationEnd::NoMoreItems});
  const DiscoveryResult result = RunDiscovery(enumerator, rig.table, rig.commands, rig.state, rig.log.Log);
  EXPECT_EQ(result.Outcome, DiscoveryOutcome::SeveralDevices);
  EXPECT_EQ(rig.state.NumberOfTredlixes, 2);
  EXPECT_EQ(rig.table.Path(1), SimulatorBus::DevicePath(1));
  EXPECT_EQ(rig.table.Path(2), SimulatorBus::DevicePath(3));
  EXPECT_EQ(rig.table.SerialNumber(1), "");
  EXPECT_EQ(rig.table.SerialNumber(2), "A0042");
  EXPECT_THAT(rig.log.Lines(), Contains("DeviceIDFromRegistry = OTHER"));
}

struct PresentRow {
  const char* Name;
  std::vector<std::uint8_t> Pedals;
  DiscoveryOutcome Outcome;
  std::vector<int> PedalCounts;
};

const PresentRow PresentRows[] = {
    {"NoDevice", {}, DiscoveryOutcome::NoDevice, {}},
    {"OneDevice", {4}, DiscoveryOutcome::OneDevice, {4}},
    {"ThreeDevices", {1, 3, 5}, DiscoveryOutcome::SeveralDevices, {1, 3, 5}},
};

class Presenting : public ::testing::TestWithParam<PresentRow> {};

TEST_P(Presenting, SaysWhatTheWindowShows) {
  std::vector<SimulatedDeviceState> devices;
  for (const std::uint8_t pedals : GetParam().Pedals) {
    SimulatedDeviceState device;
    device.Pedals = pedals;
    device.VersionRevision = pedals;
    devices.push_back(device);
  }
  SimulatedRig rig(devices);
  rig.state.NumberOfTredlixes = 9;

  const DiscoveryResult result = rig.Discover();

  EXPECT_EQ(result.Outcome, GetParam().Outcome);
  EXPECT_EQ(result.PedalCounts, GetParam().PedalCounts);
  const int count = static_cast<int>(devices.size());
  EXPECT_EQ(rig.state.NumberOfTredlixes, count);
  if (count > 0) {
    const auto last = static_cast<std::size_t>(count);
    EXPECT_EQ(rig.state.SelectedTredlix, count);  // the last slot, until the user selects
    EXPECT_EQ(rig.state.VersionNumberMajor[last], 2);
    EXPECT_EQ(rig.state.VersionNumberMinor[last], 3);
    EXPECT_EQ(rig.state.VersionNumberRevision[last], devices.back().Pedals);
  }
  EXPECT_EQ(rig.handler.Shown, 0);
}

INSTANTIATE_TEST_SUITE_P(DeviceCounts, Presenting, ::testing::ValuesIn(PresentRows),
                         [](const auto& testInfo) { return std::string(testInfo.param.Name); });

TEST(Discovery, LogsEachInterfaceAndEachReply) {
  SimulatedDeviceState device;
  device.Pedals = 4;
  SimulatedRig rig({device});
  static_cast<void>(rig.Discover());
  EXPECT_THAT(rig.log.Lines(),
              ElementsAre("DeviceIDFromRegistry = " + OurId, "DeviceReply = 144 3 2 3 2", "DeviceReply = 145 1 4",
                          "NO_MORE_ITEMS at SetupDiEnumDeviceInterfacesUM(...)"));
  EXPECT_THAT(rig.transport.Written, ElementsAre(testing::Report({0, 0x90}), testing::Report({0, 0x91})));
}

struct EndingRow {
  const char* Name;
  EnumerationEnd End;
  SystemErrorCode ErrorCode;
  std::string LogLine;
  DiscoveryOutcome Outcome;
};

const EndingRow EndingRows[] = {
    {"NoMoreItems", EnumerationEnd::NoMoreItems, 0, "NO_MORE_ITEMS at SetupDiEnumDeviceInterfacesUM(...)",
     DiscoveryOutcome::OneDevice},
    {"Zero", EnumerationEnd::StoppedWithoutError, 0, "SetupDiEnumDeviceInterfacesUM(...) = false / ErrorStatus = 0",
     DiscoveryOutcome::OneDevice},
    {"Error", EnumerationEnd::Failed, 1359, "Error at SetupDiEnumDeviceInterfacesUM(...) / ErrorStatus = 1359",
     DiscoveryOutcome::EnumerationError},
};

class EnumerationEnding : public ::testing::TestWithParam<EndingRow> {};

TEST_P(EnumerationEnding, DecidesWhetherAnythingIsPresented) {
  SimulatedRig rig({SimulatedDeviceState{}});
  ListedEnumerator enumerator({{{OurId, SimulatorBus::DevicePath(0)}}, GetParam().End, GetParam().ErrorCode});
  const DiscoveryResult result = RunDiscovery(enumerator, rig.table, rig.commands, rig.state, rig.log.Log);
  EXPECT_EQ(result.Outcome, GetParam().Outcome);
  EXPECT_EQ(rig.log.Lines().back(), GetParam().LogLine);
  EXPECT_EQ(rig.state.NumberOfTredlixes, 1);  // opened and queried before the listing ended
  if (GetParam().Outcome == DiscoveryOutcome::EnumerationError) {
    EXPECT_THAT(result.PedalCounts, IsEmpty());
  }
}

INSTANTIATE_TEST_SUITE_P(Endings, EnumerationEnding, ::testing::ValuesIn(EndingRows),
                         [](const auto& testInfo) { return std::string(testInfo.param.Name); });

TEST(Discovery, ADeviceThatCannotBeOpenedIsStillListedWithNoFigures) {
  SimulatedRig rig({});
  ListedEnumerator enumerator({{{OurId, "/dev/hidraw9"}}, EnumerationEnd::NoMoreItems});
  const DiscoveryResult result = RunDiscovery(enumerator, rig.table, rig.commands, rig.state, rig.log.Log);
  EXPECT_EQ(result.Outcome, DiscoveryOutcome::OneDevice);
  EXPECT_THAT(result.PedalCounts, ElementsAre(0));
  EXPECT_THAT(rig.log.Lines(), ElementsAre("DeviceIDFromRegistry = " + OurId,
                                           "Error at WriteHandle[1] = CreateFile(...). ErrorStatus = 2",
                                           "Error at ReadHandle[1] = CreateFile(...). ErrorStatus = 2",
                                           "Error at WriteFile(...) for Command 144 / ErrorStatus = 6",
                                           "Error at WriteFile(...) for Command 145 / ErrorStatus = 6",
                                           "NO_MORE_ITEMS at SetupDiEnumDeviceInterfacesUM(...)"));
  EXPECT_EQ(rig.handler.Shown, 2);
  EXPECT_EQ(rig.table.WriteHandle(1), InvalidDeviceHandle);
}

TEST(Discovery, ADeadDeviceDoesNotInheritTheFiguresOfTheOneBeforeIt) {
  SimulatedDeviceState live;
  live.Pedals = 4;
  SimulatedDeviceState dead;
  dead.Unresponsive = true;
  SimulatedRig rig({live, dead});
  const DiscoveryResult result = rig.Discover();
  EXPECT_EQ(rig.state.VersionNumberMajor[1], 2);
  EXPECT_EQ(rig.state.NumberOfPedals[1], 4);
  EXPECT_EQ(rig.state.VersionNumberMajor[2], 0);
  EXPECT_EQ(rig.state.VersionNumberMinor[2], 0);
  EXPECT_EQ(rig.state.VersionNumberRevision[2], 0);
  EXPECT_EQ(rig.state.NumberOfPedals[2], 0);
  EXPECT_EQ(result.PedalCounts.at(1), 0);
  EXPECT_EQ(CheckDevice(rig.state.VersionNumberMajor[2], rig.state.NumberOfPedals[2], Language::Japanese).Acceptance,
            DeviceAcceptance::RefusedGeneration0);
}

TEST(Discovery, StopsTakingDevicesAtTheLastSlot) {
  SimulatedRig rig(std::vector<SimulatedDeviceState>(HighestDeviceSlot + 3));
  const DiscoveryResult result = rig.Discover();
  EXPECT_EQ(rig.state.NumberOfTredlixes, HighestDeviceSlot);
  EXPECT_EQ(rig.state.SelectedTredlix, HighestDeviceSlot);
  EXPECT_EQ(result.PedalCounts.size(), static_cast<std::size_t>(HighestDeviceSlot));
  EXPECT_EQ(result.PedalCounts.back(), 3);
  EXPECT_THAT(rig.log.Lines(),
              Contains("All 127 device slots are taken; " + SimulatorBus::DevicePath(129) + " is left out"));
  EXPECT_EQ(rig.bus.OpenHandleCount(), 2 * HighestDeviceSlot);
  EXPECT_EQ(rig.bus.ExchangeCount(HighestDeviceSlot), 0);
}

TEST(Discovery, ClosesTheHandlesOfTheRunBeforeAndAtTheEnd) {
  SimulatorBus bus({{}, {}, {}});
  {
    testing::RecordingFailureHandler handler;
    ProcessState state;
    const DebugLog off;
    DeviceTable table(bus);
    CommandExchange exchange(bus, table, state, off, handler);
    DeviceCommands commands(exchange, state);
    static_cast<void>(RunDiscovery(bus, table, commands, state, off));
    static_cast<void>(RunDiscovery(bus, table, commands, state, off));
    EXPECT_EQ(bus.OpenHandleCount(), 6);
  }
  EXPECT_EQ(bus.OpenHandleCount(), 0);
}

TEST(Discovery, TellsARefusedPermissionApartFromOtherFailures) {
  testing::ScriptedRig rig;
  rig.transport.OpenFailures["/dev/hidraw3"] = {InvalidDeviceHandle, 13, true};
  rig.transport.OpenFailures["/dev/hidraw5"] = {InvalidDeviceHandle, 2, false};
  rig.transport.WaitResults.assign(8, IoStatus::TimedOut);
  ListedEnumerator enumerator({{{OurId, "/dev/hidraw3"}, {OurId, "/dev/hidraw5"}}, EnumerationEnd::NoMoreItems});
  static_cast<void>(RunDiscovery(enumerator, rig.table, rig.commands, rig.state, rig.off));
  EXPECT_TRUE(rig.table.AccessDenied(1));
  EXPECT_FALSE(rig.table.AccessDenied(2));
}

}  // namespace
}  // namespace tredlix
