/*
 * Checks how pedal settings are read, written and reset as sequences of exchanges, by comparing
 * the requests sent with the expected reports. Most tests use a simulated device that keeps its
 * own state, so they can also look at what arrived there; one uses scripted replies for content
 * the simulator would not send. On the simulated rig FindDevices comes before the first command,
 * and the recorded requests are then those of the command alone. Bytes that a request does not set
 * remain from the one before, and several expected reports depend on that.
 */
#include "device/DeviceCommands.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numeric>

#include "ScriptedRig.h"
#include "SimulatedRig.h"
#include "tredlix/BuildConfig.h"

namespace tredlix {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using testing::Report;
using testing::SimulatedRig;

// A device whose pedal i is in modes[i], every byte of its records telling where it is.
SimulatedDeviceState DeviceWithModes(const std::vector<std::uint8_t>& modes) {
  SimulatedDeviceState device;
  device.Pedals = static_cast<std::uint8_t>(modes.size());
  // The device may claim more pedals than it has records, so the loop is bounded by both.
  for (std::size_t p = 0; p < modes.size() && p < device.Settings.size(); ++p) {
    PedalSetting& setting = device.Settings[p];
    setting.OutputMode = modes[p];
    for (std::size_t i = 0; i < CommonDataSize; ++i) {
      // Steps of 16 keep the pedals apart, as a record has only 13 common bytes: pedal 2 holds 32
      // to 44.
      setting.CommonData[i] = static_cast<std::uint8_t>(p * 16 + i);
    }
    for (std::size_t i = 0; i < AdditionalDataSize; ++i) {
      // Starts at 100, so no byte is 0 and data that was never read can be told from data that
      // was. Pedal 0 ends with 100 + 2 * 62 = 224.
      setting.AdditionalData[i] = static_cast<std::uint8_t>(100 + p + 2 * i);
    }
  }
  return device;
}

// Builds an expected report: a zero, the command and then the arguments, so Request(0x98, {1, 4})
// starts with 0, 0x98, 1, 4.
HidReport Request(std::uint8_t command, std::initializer_list<std::uint8_t> arguments) {
  HidReport report = Report(arguments);
  // Moves the arguments two places up to make room. Source and target overlap, so the copy has to
  // run from the end; a forward copy would overwrite bytes it has yet to move.
  std::copy_backward(report.begin(), report.end() - 2, report.end());
  report[0] = 0;
  report[1] = command;
  return report;
}

std::vector<int> Commands(const std::vector<HidReport>& written) {
  std::vector<int> commands;
  for (const HidReport& report : written) {
    commands.push_back(report[1]);
  }
  return commands;
}

// The pedal index of each request with the given command, in the order they were sent.
std::vector<int> PedalsAsked(const std::vector<HidReport>& written, std::uint8_t command) {
  std::vector<int> pedals;
  for (const HidReport& report : written) {
    if (report[1] == command) {
      // Byte 2 is the first argument, which is the pedal index in the commands that read or write
      // a pedal or one of its blocks.
      pedals.push_back(report[2]);
    }
  }
  return pedals;
}

constexpr DeviceSlot First = SimulatedRig::First;

// ClaimedPedals is both what the device reports and what the read is asked for. It can exceed the
// number of modes, which stands for the records that exist.
struct ReadRow {
  const char* Name;
  std::vector<std::uint8_t> Modes;
  std::uint8_t ClaimedPedals;
  std::size_t Exchanges;
};

// A plain pedal costs one exchange and a multiple output, mode 9, costs six: one for the record
// and five for its blocks. Five such pedals make 30. The last row claims seven pedals but reads
// only the five records, 4 + 6 = 10. An unknown mode such as 200 is read like a plain one.
const ReadRow ReadRows[] = {
    {"ThreePlainPedals", {ModeKeyOutput, ModeClick, ModeWheelRotation}, 3, 3},
    {"FivePedalsInMultipleOutput", {9, 9, 9, 9, 9}, 5, 30},
    {"OneMultipleOutputAmongPlainOnes", {ModeClick, ModeMultipleOutput}, 2, 7},
    {"ModeAboveTheKnownOnes", {200}, 1, 1},
    {"NoPedals", {}, 0, 0},
    {"MorePedalsThanRecords", {1, 1, 1, 1, 9}, 7, 10},
};

class ReadPedals : public ::testing::TestWithParam<ReadRow> {};

TEST_P(ReadPedals, CostsOneExchangePerPedalAndSixInMultipleOutput) {
  SimulatedDeviceState device = DeviceWithModes(GetParam().Modes);
  device.Pedals = GetParam().ClaimedPedals;
  SimulatedRig rig({device});
  rig.FindDevices();

  const auto settings = rig.commands.ReadPedals(First, GetParam().ClaimedPedals);

  ASSERT_TRUE(settings);
  EXPECT_EQ(rig.transport.Written.size(), GetParam().Exchanges);
  const std::size_t read = std::min<std::size_t>(GetParam().Modes.size(), MaxPedals);
  std::vector<int> expected(read);
  std::iota(expected.begin(), expected.end(), 0);
  EXPECT_EQ(PedalsAsked(rig.transport.Written, 0x95), expected);
  ASSERT_EQ(settings->size(), read);
  for (std::size_t p = 0; p < read; ++p) {
    const PedalSetting& setting = (*settings)[p];
    const PedalSetting& stored = device.Settings[p];
    EXPECT_EQ(setting.OutputMode, stored.OutputMode) << p;
    EXPECT_EQ(setting.CommonData, stored.CommonData) << p;
    // Compares two truth values: the additional data must match for a multiple output and must
    // differ for any other mode. It does differ when unread, because the device holds no zeros
    // there.
    EXPECT_EQ(setting.AdditionalData == stored.AdditionalData, stored.OutputMode == ModeMultipleOutput) << p;
  }
  // Covers the block requests too: no request may name a pedal beyond the last record, whatever
  // number the device claims.
  for (const HidReport& request : rig.transport.Written) {
    EXPECT_LT(request[2], MaxPedals);
  }
}

INSTANTIATE_TEST_SUITE_P(Devices, ReadPedals, ::testing::ValuesIn(ReadRows),
                         [](const auto& testInfo) { return std::string(testInfo.param.Name); });

TEST(DeviceCommands, ReadsAMultipleOutputPedalWithItsFiveBlocks) {
  SimulatedRig rig({DeviceWithModes({ModeKeyOutput, ModeMultipleOutput})});
  rig.FindDevices();
  const auto settings = rig.commands.ReadPedals(First, 2);
  ASSERT_TRUE(settings);
  EXPECT_THAT(rig.transport.Written,
              ElementsAre(Request(0x95, {0}), Request(0x95, {1}), Request(0x98, {1, 0}), Request(0x98, {1, 1}),
                          Request(0x98, {1, 2}), Request(0x98, {1, 3}), Request(0x98, {1, 4})));
  // A plain pedal's additional data is not read: the device holds 224 there.
  EXPECT_EQ(settings->at(0).AdditionalData[62], 0);
}

TEST(DeviceCommands, TheLastBlockTakesElevenBytesAndIgnoresTheRestOfTheReply) {
  testing::ScriptedRig rig;
  // The mode in this reply is what makes the read go on to the five blocks.
  rig.transport.Replies.push_back(Request(0x95, {14, ModeMultipleOutput}));
  for (std::uint8_t block = 0; block < 4; ++block) {
    rig.transport.Replies.push_back(Request(0x98, {13}));
  }
  // Four blocks of 13 bytes cover 0 to 51, which leaves 11 of the 63 bytes for the last. The 0xEE
  // behind them must not be taken, as it would land past the end of the data.
  HidReport last = Request(0x98, {11});
  std::fill(last.begin() + 3, last.begin() + 14, 0x44);
  std::fill(last.begin() + 14, last.end(), 0xEE);
  rig.transport.Replies.push_back(last);

  const auto settings = rig.commands.ReadPedals(DeviceSlot{1}, 1);

  ASSERT_TRUE(settings);
  ASSERT_EQ(settings->size(), 1u);
  const auto& data = settings->front().AdditionalData;
  // The last byte of block 3 is still 0, so the final block starts exactly at 52.
  EXPECT_EQ(data[51], 0);
  EXPECT_TRUE(std::all_of(data.begin() + 52, data.end(), [](std::uint8_t byte) { return byte == 0x44; }));
  EXPECT_THAT(PedalsAsked(rig.transport.Written, 0x98), ElementsAre(0, 0, 0, 0, 0));
  EXPECT_EQ(rig.transport.Written.size(), 6u);
}

TEST(DeviceCommands, WritesAMultipleOutputPedalWithStaleBytesBehindTheLastBlock) {
  SimulatedRig rig({DeviceWithModes({0, 0, 0})});
  rig.FindDevices();
  PedalSetting record;
  record.OutputMode = ModeMultipleOutput;
  for (std::size_t i = 0; i < CommonDataSize; ++i) record.CommonData[i] = static_cast<std::uint8_t>(i + 1);
  for (std::size_t i = 0; i < AdditionalDataSize; ++i) record.AdditionalData[i] = static_cast<std::uint8_t>(i + 100);

  ASSERT_TRUE(rig.commands.WritePedal(First, 2, record));

  std::vector<HidReport> expected{Request(0x94, {2, 9, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13})};
  // Bytes 2 and 3 carry the pedal and the block number, and the data starts at byte 4. Block 1,
  // for example, sends the values 113 to 125.
  for (std::uint8_t block = 0; block < 5; ++block) {
    HidReport request = Request(0x97, {2, block});
    const std::size_t first = block * 13u;
    for (std::size_t i = 0; i < 13; ++i) {
      // block 4 has 11 bytes; bytes 15 and 16 still hold the end of block 3
      request[4 + i] = static_cast<std::uint8_t>(100 + (block < 4 || i < 11 ? first + i : 39 + i));
    }
    expected.push_back(request);
  }
  EXPECT_THAT(rig.transport.Written, ElementsAreArray(expected));
  EXPECT_EQ(expected.back()[15], 100 + 50);
  EXPECT_EQ(expected.back()[16], 100 + 51);
  // The device ends up with the very record that was written, so the stale bytes of the last
  // request do not reach it.
  EXPECT_EQ(rig.bus.Device(0).State().Settings[2], record);
}

TEST(DeviceCommands, WritesAPlainPedalInOneExchange) {
  SimulatedRig rig({DeviceWithModes({0, 0})});
  rig.FindDevices();
  PedalSetting record;
  record.OutputMode = ModeDoubleClick;
  record.CommonData = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
  // Filled to show that it is not sent: a plain pedal's write is finished after the single request
  // below.
  record.AdditionalData.fill(7);
  ASSERT_TRUE(rig.commands.WritePedal(First, 1, record));
  EXPECT_THAT(rig.transport.Written, ElementsAre(Request(0x94, {1, 2, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13})));
  EXPECT_EQ(rig.bus.Device(0).State().Settings[1].CommonData, record.CommonData);
}

TEST(DeviceCommands, FactoryResetWritesEachPedalThenRestores) {
  SimulatedRig rig({DeviceWithModes({5, 5})});
  rig.FindDevices();
  // Stands for what the pedals held before. The reset changes only the bytes that the factory
  // setting names, so 0x33 shows up in the rest of the expected requests.
  PedalSetting held;
  held.OutputMode = ModePointerMove;
  held.CommonData.fill(0x33);

  const auto written = rig.commands.RestoreFactorySettings(First, {held, held});

  ASSERT_TRUE(written);
  ASSERT_EQ(written->size(), 2u);
  EXPECT_EQ(written->at(0).OutputMode, ModeClick);
  EXPECT_EQ(written->at(1).OutputMode, ModeKeyOutput);
  const HidReport leftClick =
      Request(0x94, {0, 1, 1, 0x33, 0x33, 0x33, 0x33, 0x33, 0x33, 0x33, 0x33, 0x33, 0x33, 0x33, 0x33});
  const HidReport enter =
      Request(0x94, {1, 0, 0, 40, 0x33, 0x33, 0x33, 0x33, 0x33, 0x33, 0x33, 0x33, 0x33, 0x33, 0x33});
  // The restore command sets just its own code and one argument; everything behind them is left
  // over from the write of the second pedal.
  HidReport restore = enter;
  restore[1] = 0x92;
  restore[2] = build::RestoreInitialArgument;
  EXPECT_THAT(rig.transport.Written, ElementsAre(leftClick, enter, restore));
  // The factory record is in place only after the restore; the writes before it still carried the
  // 0x33 bytes.
  EXPECT_EQ(rig.bus.Device(0).State().Settings[1], FactoryPedalSetting(1));
}

// The byte is handed on as it is: 0xE0 has only high bits set, and they are not masked out.
TEST(DeviceCommands, PedalStateIsReplyByteThree) {
  for (const std::uint8_t pressed : std::initializer_list<std::uint8_t>{0x00, 0x05, 0xE0}) {
    SimulatedDeviceState device;
    device.Pressed = pressed;
    SimulatedRig rig({device});
    rig.FindDevices();
    const auto read = rig.commands.ReadPressedPedals(First);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, pressed);
  }
}

TEST(DeviceCommands, BytesACommandDoesNotNameKeepThePreviousRequest) {
  SimulatedRig rig({DeviceWithModes({0})});
  rig.FindDevices();
  PedalSetting record;
  record.CommonData.fill(0x77);
  ASSERT_TRUE(rig.commands.WritePedal(First, 0, record));
  ASSERT_TRUE(rig.commands.ReadPressedPedals(First));
  // Reading the state takes no arguments, so the second request equals the first in all but the
  // command byte.
  HidReport expected = rig.transport.Written.front();
  expected[1] = 0x96;
  EXPECT_EQ(rig.transport.Written.back(), expected);
}

// Sets up a device whose middle pedal is a multiple output, so that a fault can strike between the
// blocks of one pedal with another pedal still to come.
class FailingSequence : public ::testing::Test {
 protected:
  FailingSequence() : rig({DeviceWithModes({ModeKeyOutput, ModeMultipleOutput, ModeClick})}) {
    rig.FindDevices();
    untouched.OutputMode = 0xEE;
    untouched.CommonData.fill(0xEE);
    untouched.AdditionalData.fill(0xEE);
  }
  // The write of the given exchange from now on (1 = the next one) fails.
  void FailFrom(int exchange) {
    // The bus counts all exchanges of the device, including those already made, so the relative
    // number is added to the present count.
    rig.bus.InjectFault(
        0, {.Stage = ExchangeStage::WriteStart, .ErrorCode = 31, .FromExchange = rig.bus.ExchangeCount(0) + exchange});
  }
  SimulatedRig rig;
  PedalSetting untouched;
};

// Exchanges 1 and 2 read the records of pedals 0 and 1, and 3 and 4 ask for blocks 0 and 1. The
// fourth fails, yet it is still among the written requests. Pedal 2 is never asked, and the caller
// gets the error without the part already read.
TEST_F(FailingSequence, ReadStopsAtTheFailureAndLeavesLaterPedalsUntouched) {
  FailFrom(4);  // the second block of pedal 1
  const auto settings = rig.commands.ReadPedals(First, 3);
  ASSERT_FALSE(settings);
  EXPECT_EQ(settings.Error().Command, 0x98);
  EXPECT_EQ(settings.Error().Failure, ExchangeFailure::WriteNotStarted);
  EXPECT_THAT(rig.transport.Written,
              ElementsAre(Request(0x95, {0}), Request(0x95, {1}), Request(0x98, {1, 0}), Request(0x98, {1, 1})));
}

// Exchange 1 writes the record and 2 to 4 the first three blocks. Nothing is rolled back: the
// device keeps the new record and the blocks that arrived before the failure.
TEST_F(FailingSequence, AFailedBlockWriteLeavesTheDeviceWithTheNewSettingAndPartlyNewData) {
  PedalSetting record;
  record.OutputMode = ModeMultipleOutput;
  record.AdditionalData.fill(0x42);
  FailFrom(4);  // block 2
  const auto written = rig.commands.WritePedal(First, 1, record);
  ASSERT_FALSE(written);
  EXPECT_EQ(written.Error().Command, 0x97);
  const PedalSetting& stored = rig.bus.Device(0).State().Settings[1];
  EXPECT_EQ(stored.CommonData, record.CommonData);
  // Blocks 0 and 1 fill bytes 0 to 25, so 25 is the last new byte and 26 still has its old value,
  // 100 + 1 + 2 * 26 = 153.
  EXPECT_EQ(stored.AdditionalData[25], 0x42);
  EXPECT_NE(stored.AdditionalData[26], 0x42);
  EXPECT_EQ(rig.transport.Written.size(), 4u);
}

// The first pedal already holds its factory click when the second write fails. The restore command
// must then stay away, and the third pedal is not written either.
TEST_F(FailingSequence, AFailedResetWriteSendsNoRestore) {
  FailFrom(2);
  const auto written = rig.commands.RestoreFactorySettings(First, {untouched, untouched, untouched});
  ASSERT_FALSE(written);
  EXPECT_EQ(written.Error().Command, 0x94);
  EXPECT_EQ(rig.bus.Device(0).State().Settings[0].OutputMode, ModeClick);
  EXPECT_THAT(Commands(rig.transport.Written), ElementsAre(0x94, 0x94));
  EXPECT_THAT(PedalsAsked(rig.transport.Written, 0x94), ElementsAre(0, 1));
}

}  // namespace
}  // namespace tredlix
