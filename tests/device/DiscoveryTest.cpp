/*
 * Checks discovery from the hardware identifier of an interface to the list of devices it reports.
 * Some tests hand RunDiscovery a fixed listing, to choose the identifiers, their order and the way
 * the listing ends; others let the simulated bus list its own devices. Each interface taken gets a
 * slot and a pair of handles in the device table, then is asked for its version and its pedal
 * count through the commands. The tests compare the devices returned, and in places the log lines
 * and the number of open handles, which show steps the result alone does not.
 */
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
using testing::SimulatedRig;

// Has to stand above the tables that copy it: objects at namespace scope in one file are
// initialized in the order of their definition, so a table placed higher would read a string not
// yet constructed.
const std::string OurId = FormatHardwareId(build::VendorId, build::ProductId, 2);

std::string Lower(std::string text) {
  // The cast to unsigned char matters because tolower is undefined for negative values other than
  // EOF, which a plain char can hold.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

class ListedEnumerator final : public HidEnumerator {
 public:
  explicit ListedEnumerator(HidEnumeration listing) : listing_(std::move(listing)) {}
  // Returns a copy, so each run sees the same listing.
  HidEnumeration Enumerate() override { return listing_; }

 private:
  HidEnumeration listing_;
};

struct MatchRow {
  const char* Name;
  std::string Id;
  bool Matches;
};

// Each refused row differs from the accepted identifier in one respect, apart from the empty one.
// Interface 0x12 is written MI_12, which shares the digit 2 with MI_02 and catches a comparison of
// the last digit alone. Vendor + 1 and product ^ 0x0100 differ from the real values whatever those
// are, even where the sum wraps at 16 bits. Interface -1 leaves out the MI part.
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

// The row's name becomes part of the test's name, so it must be unique within the table and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Identifiers, MatchRule, ::testing::ValuesIn(MatchRows),
                         [](const auto& testInfo) { return std::string(testInfo.param.Name); });

TEST(HardwareId, IsUpperCaseHexadecimal) {
  EXPECT_EQ(FormatHardwareId(0x33f1, 0x0a02, 2), "HID\\VID_33F1&PID_0A02&MI_02");
  // Interface 10 becomes 0A: the interface number is hexadecimal too, padded to two digits.
  EXPECT_EQ(FormatHardwareId(0xABCD, 0x0001, 10), "HID\\VID_ABCD&PID_0001&MI_0A");
  EXPECT_EQ(FormatHardwareId(0x046D, 0xC52B, -1), "HID\\VID_046D&PID_C52B");
}

// The pedal count of each device found, in slot order.
std::vector<int> PedalCounts(const DiscoveryResult& result) {
  std::vector<int> counts;
  for (const FoundDevice& device : result.Devices) {
    counts.push_back(device.PedalCount);
  }
  return counts;
}

// Slots count the devices taken, not the places in the listing. Of the five entries, the first has
// the wrong interface, the third starts with another identifier and the fifth has another vendor;
// entries 1 and 3 remain and get slots 1 and 2. The third holds two identifiers separated by a
// zero character, and only the text before the zero is matched and logged. Its explicit length of
// 6 keeps that zero; without it the two identifiers would run together.
TEST(Discovery, TakesTheMatchingInterfacesInEnumerationOrder) {
  SimulatedRig rig({{}, {}, {}, {}, {}});
  ListedEnumerator enumerator({{{FormatHardwareId(build::VendorId, build::ProductId, 0), SimulatorBus::DevicePath(0)},
                                {Lower(OurId), SimulatorBus::DevicePath(1)},
                                {std::string("OTHER\0", 6) + OurId, SimulatorBus::DevicePath(2)},
                                {OurId, SimulatorBus::DevicePath(3), "A0042"},
                                {FormatHardwareId(static_cast<std::uint16_t>(build::VendorId + 1), build::ProductId, 2),
                                 SimulatorBus::DevicePath(4)}},
                               EnumerationEnd::NoMoreItems});
  const DiscoveryResult result = RunDiscovery(enumerator, rig.table, rig.commands, rig.log.Log);
  EXPECT_EQ(result.Outcome, DiscoveryOutcome::SeveralDevices);
  ASSERT_EQ(result.Devices.size(), 2u);
  EXPECT_EQ(result.Devices[0].Slot, DeviceSlot{1});
  EXPECT_EQ(result.Devices[1].Slot, DeviceSlot{2});
  EXPECT_EQ(result.Devices[0].Path, SimulatorBus::DevicePath(1));
  EXPECT_EQ(result.Devices[1].Path, SimulatorBus::DevicePath(3));
  EXPECT_EQ(result.Devices[0].SerialNumber, "");
  EXPECT_EQ(result.Devices[1].SerialNumber, "A0042");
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
    // Ties the version to the pedal count, so figures mixed up between devices would show: in the
    // row {1, 3, 5} the third device must report version 2.3.5 with 5 pedals.
    device.VersionRevision = pedals;
    devices.push_back(device);
  }
  SimulatedRig rig(devices);
  static_cast<void>(rig.Discover());  // a run before, whose slots are taken again

  const DiscoveryResult result = rig.Discover();

  EXPECT_EQ(result.Outcome, GetParam().Outcome);
  EXPECT_EQ(PedalCounts(result), GetParam().PedalCounts);
  ASSERT_EQ(result.Devices.size(), devices.size());
  for (std::size_t k = 0; k < devices.size(); ++k) {
    const FoundDevice& found = result.Devices[k];
    // Slots start at 1 while the simulated devices are counted from 0. They start at 1 in this
    // second run as well, which shows that the first run's slots were given back.
    EXPECT_EQ(found.Slot, DeviceSlot{static_cast<int>(k) + 1});
    EXPECT_EQ(found.Version, (FirmwareVersion{2, 3, devices[k].Pedals}));
    EXPECT_EQ(found.FailedExchanges, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(DeviceCounts, Presenting, ::testing::ValuesIn(PresentRows),
                         [](const auto& testInfo) { return std::string(testInfo.param.Name); });

// Reply lines give the payload in decimal, without the report ID and the zeros at the end. Command
// 0x90 appears as 144, then 3 for the number of values, then version 2.3.2; 0x91 appears as 145,
// then 1, then the 4 pedals.
TEST(Discovery, LogsEachInterfaceAndEachReply) {
  SimulatedDeviceState device;
  device.Pedals = 4;
  SimulatedRig rig({device});
  static_cast<void>(rig.Discover());
  EXPECT_THAT(rig.log.Lines(),
              ElementsAre("DeviceIDFromRegistry = " + OurId, "DeviceReply = 144 3 2 3 2", "DeviceReply = 145 1 4",
                          "NO_MORE_ITEMS at SetupDiEnumDeviceInterfacesUM(...)"));
  // Exactly two requests in this order, each with report ID 0 in front and zeros after the
  // command.
  EXPECT_THAT(rig.transport.Written, ElementsAre(testing::Report({0, 0x90}), testing::Report({0, 0x91})));
}

struct EndingRow {
  const char* Name;
  EnumerationEnd End;
  SystemErrorCode ErrorCode;
  std::string LogLine;
  DiscoveryOutcome Outcome;
};

// The first two rows both carry error code 0 and the same outcome, so the log line is what tells
// them apart. Only Failed turns the outcome into an error, although the device was found.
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
  const DiscoveryResult result = RunDiscovery(enumerator, rig.table, rig.commands, rig.log.Log);
  EXPECT_EQ(result.Outcome, GetParam().Outcome);
  // The ending is logged after everything about the devices, so it has to be the last line.
  EXPECT_EQ(rig.log.Lines().back(), GetParam().LogLine);
  // Opened and asked before the listing ended.
  ASSERT_EQ(result.Devices.size(), 1u);
  EXPECT_EQ(result.Devices[0].FailedExchanges, 0);
}

INSTANTIATE_TEST_SUITE_P(Endings, EnumerationEnding, ::testing::ValuesIn(EndingRows),
                         [](const auto& testInfo) { return std::string(testInfo.param.Name); });

TEST(Discovery, ADeviceThatCannotBeOpenedIsStillListedWithNoFigures) {
  // The rig has no simulated device, so no path can be opened. Discovery goes on regardless: both
  // opens fail with status 2, the slot is still taken, and both commands are tried on the invalid
  // handles and fail with status 6. That makes two failed exchanges, with the version and the
  // pedal count left at zero.
  SimulatedRig rig({});
  ListedEnumerator enumerator({{{OurId, "/dev/hidraw9"}}, EnumerationEnd::NoMoreItems});
  const DiscoveryResult result = RunDiscovery(enumerator, rig.table, rig.commands, rig.log.Log);
  EXPECT_EQ(result.Outcome, DiscoveryOutcome::OneDevice);
  EXPECT_THAT(PedalCounts(result), ElementsAre(0));
  EXPECT_THAT(rig.log.Lines(), ElementsAre("DeviceIDFromRegistry = " + OurId,
                                           "Error at WriteHandle[1] = CreateFile(...). ErrorStatus = 2",
                                           "Error at ReadHandle[1] = CreateFile(...). ErrorStatus = 2",
                                           "Error at WriteFile(...) for Command 144 / ErrorStatus = 6",
                                           "Error at WriteFile(...) for Command 145 / ErrorStatus = 6",
                                           "NO_MORE_ITEMS at SetupDiEnumDeviceInterfacesUM(...)"));
  const FoundDevice& found = result.Devices.at(0);
  EXPECT_EQ(found.FailedExchanges, 2);
  EXPECT_EQ(found.Version, FirmwareVersion{});
  EXPECT_FALSE(found.AccessDenied);
  EXPECT_EQ(found.Path, "/dev/hidraw9");
  EXPECT_EQ(rig.table.WriteHandle(DeviceSlot{1}), InvalidDeviceHandle);
}

// The order of the two devices is the point: the silent one is asked right after one that answered
// 2 and 4. Any figure kept from one device to the next would appear in the second entry instead of
// zeros, and the acceptance check would then judge a device by another's version.
TEST(Discovery, ADeadDeviceDoesNotInheritTheFiguresOfTheOneBeforeIt) {
  SimulatedDeviceState live;
  live.Pedals = 4;
  SimulatedDeviceState dead;
  dead.Unresponsive = true;
  SimulatedRig rig({live, dead});
  const DiscoveryResult result = rig.Discover();
  ASSERT_EQ(result.Devices.size(), 2u);
  EXPECT_EQ(result.Devices[0].Version.Major, 2);
  EXPECT_EQ(result.Devices[0].PedalCount, 4);
  const FoundDevice& second = result.Devices[1];
  EXPECT_EQ(second.Version.Major, 0);
  EXPECT_EQ(second.Version.Minor, 0);
  EXPECT_EQ(second.Version.Revision, 0);
  EXPECT_EQ(second.PedalCount, 0);
  EXPECT_EQ(second.FailedExchanges, 2);
  EXPECT_EQ(CheckDevice(second.Version.Major, second.PedalCount), DeviceAcceptance::RefusedGeneration0);
}

TEST(Discovery, StopsTakingDevicesAtTheLastSlot) {
  // 130 devices for 127 slots: paths 0 to 126 get slots 1 to 127, and paths 127 to 129 are left
  // over.
  SimulatedRig rig(std::vector<SimulatedDeviceState>(HighestDeviceSlot + 3));
  const DiscoveryResult result = rig.Discover();
  ASSERT_EQ(result.Devices.size(), static_cast<std::size_t>(HighestDeviceSlot));
  EXPECT_EQ(result.Devices.back().Slot, DeviceSlot{HighestDeviceSlot});
  EXPECT_EQ(result.Devices.back().PedalCount, 3);
  EXPECT_THAT(rig.log.Lines(),
              Contains("All 127 device slots are taken; " + SimulatorBus::DevicePath(129) + " is left out"));
  // Two handles for each slot, 254 in all, so the devices left out were not opened.
  EXPECT_EQ(rig.bus.OpenHandleCount(), 2 * HighestDeviceSlot);
  // Devices are counted from 0 here, so this index is the first one without a slot; it was never
  // asked anything.
  EXPECT_EQ(rig.bus.ExchangeCount(HighestDeviceSlot), 0);
}

TEST(Discovery, ClosesTheHandlesOfTheRunBeforeAndAtTheEnd) {
  // Declared outside the inner block because the table closes its handles through the bus when it
  // is destroyed.
  SimulatorBus bus({{}, {}, {}});
  {
    const DebugLog off;
    DeviceTable table(bus);
    CommandExchange exchange(bus, table, off);
    DeviceCommands commands(exchange);
    static_cast<void>(RunDiscovery(bus, table, commands, off));
    static_cast<void>(RunDiscovery(bus, table, commands, off));
    // Three devices with a write and a read handle each. Handles kept open from the first run
    // would make it 12.
    EXPECT_EQ(bus.OpenHandleCount(), 6);
  }
  EXPECT_EQ(bus.OpenHandleCount(), 0);
}

TEST(Discovery, TellsARefusedPermissionApartFromOtherFailures) {
  testing::ScriptedRig rig;
  // Both opens fail with an invalid handle; the last field of the open result, not the handle,
  // separates a refusal from a missing device.
  rig.transport.OpenFailures["/dev/hidraw3"] = {InvalidDeviceHandle, 13, true};
  rig.transport.OpenFailures["/dev/hidraw5"] = {InvalidDeviceHandle, 2, false};
  // An empty queue would mean success, so there are enough timeouts for two devices, two commands
  // each and up to two waits per command.
  rig.transport.WaitResults.assign(8, IoStatus::TimedOut);
  ListedEnumerator enumerator({{{OurId, "/dev/hidraw3"}, {OurId, "/dev/hidraw5"}}, EnumerationEnd::NoMoreItems});
  const DiscoveryResult result = RunDiscovery(enumerator, rig.table, rig.commands, rig.off);
  ASSERT_EQ(result.Devices.size(), 2u);
  EXPECT_TRUE(result.Devices[0].AccessDenied);
  EXPECT_FALSE(result.Devices[1].AccessDenied);
  EXPECT_EQ(result.Devices[0].Path, "/dev/hidraw3");
}

}  // namespace
}  // namespace tredlix
