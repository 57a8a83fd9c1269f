/*
 * Checks the simulated HID bus, first directly through enumeration, opening and starting writes,
 * then through the exchange layer of a SimulatedRig. The direct tests settle which device a path
 * or handle reaches and which error code a failed call gives. The rig tests open slot First by
 * hand instead of running discovery, so no earlier exchange shifts the count that injected faults
 * go by. Faults and exchange counts address a device by its position in the list given to the bus,
 * while handles stay with the device itself.
 */
#include "device/SimulatorBus.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SimulatedRig.h"
#include "device/HardwareId.h"
#include "tredlix/BuildConfig.h"

namespace tredlix {
namespace {

using ::testing::ElementsAre;
using testing::SimulatedRig;

TEST(SimulatorBus, EveryDeviceEnumeratesAsInterfaceTwoOfThisBuildsDevice) {
  SimulatorBus bus({{}, {}, {}});
  const HidEnumeration listing = bus.Enumerate();
  EXPECT_EQ(listing.End, EnumerationEnd::NoMoreItems);
  ASSERT_EQ(listing.Interfaces.size(), 3u);
  const std::string id = FormatHardwareId(build::VendorId, build::ProductId, 2);
  EXPECT_EQ(listing.Interfaces[0].HardwareId, id);
  EXPECT_EQ(listing.Interfaces[2].HardwareId, id);
  // The hardware id is shared, so only the path can tell the devices apart when one is opened.
  EXPECT_NE(listing.Interfaces[0].Path, listing.Interfaces[1].Path);
  EXPECT_NE(listing.Interfaces[1].Path, listing.Interfaces[2].Path);
}

TEST(SimulatorBus, ADeviceMayHaveAPathAndSerialNumberOfItsOwn) {
  SimulatedDeviceState named;
  named.Path = "/dev/hidraw7";
  named.SerialNumber = "A0042";
  SimulatorBus bus({{}, named});
  const HidEnumeration listing = bus.Enumerate();
  ASSERT_EQ(listing.Interfaces.size(), 2u);
  EXPECT_EQ(listing.Interfaces[0].Path, SimulatorBus::DevicePath(0));
  EXPECT_EQ(listing.Interfaces[0].SerialNumber, "");
  EXPECT_EQ(listing.Interfaces[1].Path, "/dev/hidraw7");
  EXPECT_EQ(listing.Interfaces[1].SerialNumber, "A0042");

  // A path of its own replaces the one made from the position, so the positional path of the
  // second device opens nothing.
  EXPECT_EQ(bus.Open(SimulatorBus::DevicePath(1), OpenAccess::Write).Handle, InvalidDeviceHandle);
  const OpenResult opened = bus.Open("/dev/hidraw7", OpenAccess::Write);
  ASSERT_NE(opened.Handle, InvalidDeviceHandle);
  HidReport report{};
  report[CommandByte] = static_cast<std::uint8_t>(CommandWritePedalSetting);
  EXPECT_EQ(bus.StartWrite(opened.Handle, report).Status, IoStatus::Pending);
  // Starting the write is enough to count an exchange; nothing has been waited for or read yet.
  EXPECT_EQ(bus.ExchangeCount(1), 1);
}

TEST(SimulatorBus, UnknownPathsAndHandlesFailLikeTheSystemDoes) {
  SimulatorBus bus({SimulatedDeviceState{}});
  const OpenResult missing = bus.Open("nowhere", OpenAccess::Write);
  EXPECT_EQ(missing.Handle, InvalidDeviceHandle);
  // The codes are Windows system errors: 2 for a file not found, 6 for an invalid handle and 5 for
  // access denied.
  EXPECT_EQ(missing.ErrorCode, 2u);
  HidReport report{};
  const IoStart invalid = bus.StartWrite(InvalidDeviceHandle, report);
  EXPECT_EQ(invalid.Status, IoStatus::Failed);
  EXPECT_EQ(invalid.ErrorCode, 6u);
  const OpenResult read = bus.Open(SimulatorBus::DevicePath(0), OpenAccess::Read);
  // A handle keeps the access it was opened with, so one opened for reading refuses a write
  // although its device is present.
  const IoStart wrongHalf = bus.StartWrite(read.Handle, report);
  EXPECT_EQ(wrongHalf.Status, IoStatus::Failed);
  EXPECT_EQ(wrongHalf.ErrorCode, 5u);
  bus.Close(read.Handle);
  EXPECT_EQ(bus.OpenHandleCount(), 0);
}

// Unplugging one device must not hand its open handles to the device that moves up in its place.
TEST(SimulatorBus, AHandleStaysWithItsDeviceWhenAnotherIsUnplugged) {
  SimulatedDeviceState desk;
  desk.Path = "simulator:desk";
  SimulatedDeviceState floor;
  floor.Path = "simulator:floor";
  SimulatorBus bus({desk, floor});
  const DeviceHandle deskHandle = bus.Open("simulator:desk", OpenAccess::Write).Handle;
  const DeviceHandle floorHandle = bus.Open("simulator:floor", OpenAccess::Write).Handle;
  HidReport report{};
  report[CommandByte] = static_cast<std::uint8_t>(CommandWritePedalSetting);

  // The floor device moves from position 1 to 0. A handle tied to a position would now deliver the
  // desk's request to it, which the zero count below rules out.
  bus.SetStates({floor});
  const IoStart unplugged = bus.StartWrite(deskHandle, report);
  EXPECT_EQ(unplugged.Status, IoStatus::Failed);
  EXPECT_EQ(unplugged.ErrorCode, 1167u);  // ERROR_DEVICE_NOT_CONNECTED
  EXPECT_EQ(bus.ExchangeCount(0), 0);
  EXPECT_EQ(bus.StartWrite(floorHandle, report).Status, IoStatus::Pending);
  EXPECT_EQ(bus.ExchangeCount(0), 1);

  bus.SetStates({desk, floor});  // plugged in again: only a new handle reaches it
  EXPECT_EQ(bus.StartWrite(deskHandle, report).Status, IoStatus::Failed);
  const DeviceHandle again = bus.Open("simulator:desk", OpenAccess::Write).Handle;
  EXPECT_EQ(bus.StartWrite(again, report).Status, IoStatus::Pending);
}

struct FaultRow {
  const char* Name;
  // Exchanges count from 1 and a fault lasts from FromExchange on: with 2, three exchanges give
  // Ok, Failed, Failed. Rows that leave it out fail from the first.
  InjectedFault Fault;
  std::vector<bool> Answered;  // per exchange
  std::string LogLine;         // of the first failure
};

constexpr bool Ok = true;
constexpr bool Failed = false;

// Command 150 is CommandReadPedalState, which the test sends. A failure to start an operation is
// logged with its ErrorStatus; a failure while waiting is logged as a timeout or an undefined
// error, so those rows set no ErrorCode.
const FaultRow FaultRows[] = {
    {"WriteStartFromTheSecond",
     {.Stage = ExchangeStage::WriteStart, .ErrorCode = 31, .FromExchange = 2},
     {Ok, Failed, Failed},
     "Error at WriteFile(...) for Command 150 / ErrorStatus = 31"},
    {"WriteTimeoutAlways",
     {.Stage = ExchangeStage::WriteWait, .Outcome = IoStatus::TimedOut},
     {Failed, Failed, Failed},
     "WAIT_TIMEOUT at WriteFile(...) for Command 150"},
    {"WriteWaitFailure",
     {.Stage = ExchangeStage::WriteWait, .FromExchange = 3},
     {Ok, Ok, Failed},
     "Undefined Error at WriteFile(...) for Command 150"},
    {"ReadStart",
     {.Stage = ExchangeStage::ReadStart, .ErrorCode = 1167, .FromExchange = 2},
     {Ok, Failed, Failed},
     "Error at ReadFile(...) for Command 150 / ErrorStatus = 1167"},
    {"ReadTimeout",
     {.Stage = ExchangeStage::ReadWait, .Outcome = IoStatus::TimedOut},
     {Failed, Failed, Failed},
     "WAIT_TIMEOUT at ReadFile(...) for Command 150"},
    {"ReadWaitFailure",
     {.Stage = ExchangeStage::ReadWait, .FromExchange = 2},
     {Ok, Failed, Failed},
     "Undefined Error at ReadFile(...) for Command 150"},
};

class SimulatorFault : public ::testing::TestWithParam<FaultRow> {};

TEST_P(SimulatorFault, HitsTheExchangesFromTheGivenOneOn) {
  SimulatedRig rig({SimulatedDeviceState{}});
  rig.table.Open(SimulatedRig::First, SimulatorBus::DevicePath(0));
  rig.bus.InjectFault(0, GetParam().Fault);
  std::vector<bool> answered;
  for (int i = 0; i < 3; ++i) {
    answered.push_back(rig.exchange.Exchange(SimulatedRig::First, CommandReadPedalState).Ok());
  }
  EXPECT_EQ(answered, GetParam().Answered);
  ASSERT_FALSE(rig.log.Lines().empty());
  EXPECT_EQ(rig.log.Lines().front(), GetParam().LogLine);
  // A failure must neither close the slot nor keep later requests from the bus: all three
  // exchanges count, even those that fail at the start of the write.
  EXPECT_EQ(rig.bus.ExchangeCount(0), 3);
}

INSTANTIATE_TEST_SUITE_P(Faults, SimulatorFault, ::testing::ValuesIn(FaultRows),
                         [](const auto& testInfo) { return std::string(testInfo.param.Name); });

}  // namespace
}  // namespace tredlix

namespace tredlix {
namespace {

class SimulatorExchange : public ::testing::Test {
 protected:
  // The rig is ready here although it is declared further down, as members are initialised before
  // the constructor body runs.
  SimulatorExchange() { rig.table.Open(First, SimulatorBus::DevicePath(0)); }
  static constexpr DeviceSlot First = testing::SimulatedRig::First;
  testing::SimulatedRig rig{{SimulatedDeviceState{}}};
};

TEST_F(SimulatorExchange, AnUnresponsiveDeviceTimesOutOnTheReadAtOnce) {
  SimulatedDeviceState dead;
  dead.Unresponsive = true;
  // The device has to be unresponsive from the start, so the test builds a rig of its own and
  // leaves the fixture's idle.
  testing::SimulatedRig deadRig({dead});
  deadRig.table.Open(First, SimulatorBus::DevicePath(0));
  const DeviceResult<HidReport> reply = deadRig.exchange.Exchange(First, CommandReadPedalSetting);
  ASSERT_FALSE(reply);
  EXPECT_EQ(reply.Error().Command, 149);
  EXPECT_EQ(reply.Error().Failure, ExchangeFailure::ReadTimedOut);
  EXPECT_THAT(deadRig.log.Lines(), ElementsAre("WAIT_TIMEOUT at ReadFile(...) for Command 149"));
}

TEST_F(SimulatorExchange, AReplyLeftUnreadIsNeverTakenForTheNextCommand) {
  rig.bus.InjectFault(0, {.Stage = ExchangeStage::ReadWait, .Outcome = IoStatus::TimedOut});
  ASSERT_FALSE(rig.exchange.Exchange(First, CommandReadVersion));
  rig.bus.ClearFaults();
  // Were the version reply still waiting, this exchange would receive it, with 0x90 in byte 1 and
  // 2 in byte 3 instead of the pedal count.
  const DeviceResult<HidReport> reply = rig.exchange.Exchange(First, CommandReadNumberOfPedals);
  ASSERT_TRUE(reply);
  EXPECT_EQ((*reply)[1], CommandReadNumberOfPedals);
  EXPECT_EQ((*reply)[3], 3);
}

TEST_F(SimulatorExchange, AWriteThatTimedOutNeverReachedTheDevice) {
  rig.bus.InjectFault(0, {.Stage = ExchangeStage::WriteWait, .Outcome = IoStatus::TimedOut});
  EXPECT_FALSE(rig.exchange.Exchange(First, CommandWritePedalSetting,
                                     RequestArguments().Set(2, std::uint8_t{0}).Set(3, ModePointerMove)));
  // The request asks for ModePointerMove on pedal 0, so an unchanged factory record shows that the
  // device never executed it.
  EXPECT_EQ(rig.bus.Device(0).State().Settings[0], FactoryPedalSetting(0));
}

}  // namespace
}  // namespace tredlix
