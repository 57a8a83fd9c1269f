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
using ::testing::IsEmpty;
using testing::Report;
using testing::SimulatedRig;

// A device whose pedal i is in modes[i], every byte of its records telling where it is.
SimulatedDeviceState DeviceWithModes(const std::vector<std::uint8_t>& modes) {
  SimulatedDeviceState device;
  device.Pedals = static_cast<std::uint8_t>(modes.size());
  for (std::size_t p = 0; p < modes.size() && p < device.Settings.size(); ++p) {
    PedalSetting& setting = device.Settings[p];
    setting.OutputMode = modes[p];
    for (std::size_t i = 0; i < CommonDataSize; ++i) {
      setting.CommonData[i] = static_cast<std::uint8_t>(p * 16 + i);
    }
    for (std::size_t i = 0; i < AdditionalDataSize; ++i) {
      setting.AdditionalData[i] = static_cast<std::uint8_t>(100 + p + 2 * i);
    }
  }
  return device;
}

HidReport Request(std::uint8_t command, std::initializer_list<std::uint8_t> arguments) {
  HidReport report = Report(arguments);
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

struct ReadRow {
  const char* Name;
  std::vector<std::uint8_t> Modes;
  std::uint8_t ClaimedPedals;
  std::size_t Exchanges;
};

const ReadRow ReadRows[] = {
    {"ThreePlainPedals", {ModeKeyOutput, ModeClick, ModeWheelRotation}, 3, 3},
    {"FivePedalsInMultipleOutput", {9, 9, 9, 9, 9}, 5, 30},
    {"OneMultipleOutputAmongPlainOnes", {ModeClick, ModeMultipleOutput}, 2, 7},
    {"ModeAboveTheKnownOnes", {200}, 1, 1},
    {"NoPedals", {}, 0, 0},
    {"MorePedalsThanRecords", {1, 1, 1, 1, 9}, 7, 10},
};

class ReadAllPedals : public ::testing::TestWithParam<ReadRow> {};

TEST_P(ReadAllPedals, CostsOneExchangePerPedalAndSixInMultipleOutput) {
  SimulatedDeviceState device = DeviceWithModes(GetParam().Modes);
  device.Pedals = GetParam().ClaimedPedals;
  SimulatedRig rig({device});
  rig.SelectFirst();
  std::vector<int> described;
  std::vector<int> selected;

  EXPECT_EQ(rig.commands.ReadAllPedals([&](int p) {
    described.push_back(p);
    selected.push_back(rig.state.SelectedPedalNo);
  }),
            ExchangeResult::Ok);

  EXPECT_EQ(rig.transport.Written.size(), GetParam().Exchanges);
  const std::size_t read = std::min<std::size_t>(GetParam().Modes.size(), MaxPedals);
  std::vector<int> expected(read);
  std::iota(expected.begin(), expected.end(), 0);
  EXPECT_EQ(described, expected);
  EXPECT_EQ(selected, expected);
  for (std::size_t p = 0; p < read; ++p) {
    const PedalSetting& record = rig.state.Pedals[p];
    const PedalSetting& stored = device.Settings[p];
    EXPECT_EQ(record.OutputMode, stored.OutputMode) << p;
    EXPECT_EQ(record.CommonData, stored.CommonData) << p;
    EXPECT_EQ(record.AdditionalData == stored.AdditionalData, stored.OutputMode == ModeMultipleOutput) << p;
  }
  for (const HidReport& request : rig.transport.Written) {
    EXPECT_LT(request[2], MaxPedals);
  }
}

INSTANTIATE_TEST_SUITE_P(Devices, ReadAllPedals, ::testing::ValuesIn(ReadRows),
                         [](const auto& testInfo) { return std::string(testInfo.param.Name); });

TEST(DeviceCommands, ReadsAMultipleOutputPedalWithItsFiveBlocks) {
  SimulatedRig rig({DeviceWithModes({ModeKeyOutput, ModeMultipleOutput})});
  rig.SelectFirst();
  rig.state.Pedals[0].AdditionalData.fill(0x55);
  ASSERT_EQ(rig.commands.ReadAllPedals({}), ExchangeResult::Ok);
  EXPECT_THAT(rig.transport.Written,
              ElementsAre(Request(0x95, {0}), Request(0x95, {1}), Request(0x98, {1, 0}), Request(0x98, {1, 1}),
                          Request(0x98, {1, 2}), Request(0x98, {1, 3}), Request(0x98, {1, 4})));
  EXPECT_EQ(rig.state.Pedals[0].AdditionalData[62], 0x55);  // a plain pedal's additional data is not read
}

TEST(DeviceCommands, TheLastBlockTakesElevenBytesAndIgnoresTheRestOfTheReply) {
  testing::ScriptedRig rig;
  rig.state.SelectedTredlix = 1;
  rig.state.NumberOfPedals[1] = 1;
  rig.transport.Replies.push_back(Request(0x95, {14, ModeMultipleOutput}));
  for (std::uint8_t block = 0; block < 4; ++block) {
    rig.transport.Replies.push_back(Request(0x98, {13}));
  }
  HidReport last = Request(0x98, {11});
  std::fill(last.begin() + 3, last.begin() + 14, 0x44);
  std::fill(last.begin() + 14, last.end(), 0xEE);
  rig.transport.Replies.push_back(last);

  ASSERT_EQ(rig.commands.ReadAllPedals({}), ExchangeResult::Ok);

  const auto& data = rig.state.Pedals[0].AdditionalData;
  EXPECT_EQ(data[51], 0);
  EXPECT_TRUE(std::all_of(data.begin() + 52, data.end(), [](std::uint8_t byte) { return byte == 0x44; }));
  EXPECT_EQ(rig.state.Pedals[1], PedalSetting{});
}

TEST(DeviceCommands, WritesAMultipleOutputPedalWithStaleBytesBehindTheLastBlock) {
  SimulatedRig rig({DeviceWithModes({0, 0, 0})});
  rig.SelectFirst();
  PedalSetting& record = rig.state.Pedals[2];
  record.OutputMode = ModeMultipleOutput;
  for (std::size_t i = 0; i < CommonDataSize; ++i) record.CommonData[i] = static_cast<std::uint8_t>(i + 1);
  for (std::size_t i = 0; i < AdditionalDataSize; ++i) record.AdditionalData[i] = static_cast<std::uint8_t>(i + 100);

  ASSERT_EQ(rig.commands.WritePedal(2), ExchangeResult::Ok);

  std::vector<HidReport> expected{Request(0x94, {2, 9, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13})};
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
  EXPECT_EQ(rig.bus.Device(0).State().Settings[2], record);
}

TEST(DeviceCommands, WritesAPlainPedalInOneExchange) {
  SimulatedRig rig({DeviceWithModes({0, 0})});
  rig.SelectFirst();
  PedalSetting& record = rig.state.Pedals[1];
  record.OutputMode = ModeDoubleClick;
  record.CommonData = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
  record.AdditionalData.fill(7);
  ASSERT_EQ(rig.commands.WritePedal(1), ExchangeResult::Ok);
  EXPECT_THAT(rig.transport.Written, ElementsAre(Request(0x94, {1, 2, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13})));
  EXPECT_EQ(rig.bus.Device(0).State().Settings[1].CommonData, record.CommonData);
}

TEST(DeviceCommands, FactoryResetWritesEachPedalThenRestores) {
  SimulatedRig rig({DeviceWithModes({5, 5})});
  rig.SelectFirst();
  for (PedalSetting& record : rig.state.Pedals) {
    record.OutputMode = ModePointerMove;
    record.CommonData.fill(0x33);
  }
  std::vector<std::uint8_t> modesWhenDescribed;

  ASSERT_EQ(rig.commands.FactoryReset([&](int p) {
    EXPECT_EQ(rig.state.SelectedPedalNo, p);
    modesWhenDescribed.push_back(rig.state.Pedals[static_cast<std::size_t>(p)].OutputMode);
  }),
            ExchangeResult::Ok);

  EXPECT_THAT(modesWhenDescribed, ElementsAre(ModeClick, ModeKeyOutput));
  const HidReport leftClick =
      Request(0x94, {0, 1, 1, 0x33, 0x33, 0x33, 0x33, 0x33, 0x33, 0x33, 0x33, 0x33, 0x33, 0x33, 0x33});
  const HidReport enter =
      Request(0x94, {1, 0, 0, 40, 0x33, 0x33, 0x33, 0x33, 0x33, 0x33, 0x33, 0x33, 0x33, 0x33, 0x33});
  HidReport restore = enter;
  restore[1] = 0x92;
  restore[2] = build::RestoreInitialArgument;
  EXPECT_THAT(rig.transport.Written, ElementsAre(leftClick, enter, restore));
  EXPECT_EQ(rig.state.Pedals[2].OutputMode, ModePointerMove);  // not one of this device's pedals
  EXPECT_EQ(rig.bus.Device(0).State().Settings[1], FactoryPedalSetting(1));
}

TEST(DeviceCommands, PedalStateIsReplyByteThree) {
  for (const std::uint8_t pressed : std::initializer_list<std::uint8_t>{0x00, 0x05, 0xE0}) {
    SimulatedDeviceState device;
    device.Pressed = pressed;
    SimulatedRig rig({device});
    rig.SelectFirst();
    EXPECT_EQ(rig.commands.ReadPressedPedals(), pressed);
  }
}

TEST(DeviceCommands, BytesACommandDoesNotNameKeepThePreviousRequest) {
  SimulatedRig rig({DeviceWithModes({0})});
  rig.SelectFirst();
  rig.state.Pedals[0].CommonData.fill(0x77);
  ASSERT_EQ(rig.commands.WritePedal(0), ExchangeResult::Ok);
  ASSERT_TRUE(rig.commands.ReadPressedPedals());
  HidReport expected = rig.transport.Written.front();
  expected[1] = 0x96;
  EXPECT_EQ(rig.transport.Written.back(), expected);
}

class FailingSequence : public ::testing::Test {
 protected:
  FailingSequence() : rig({DeviceWithModes({ModeKeyOutput, ModeMultipleOutput, ModeClick})}) {
    rig.SelectFirst();
    untouched.OutputMode = 0xEE;
    untouched.CommonData.fill(0xEE);
    untouched.AdditionalData.fill(0xEE);
    rig.state.Pedals.fill(untouched);
  }
  // The write of the given exchange from now on (1 = the next one) fails.
  void FailFrom(int exchange) {
    rig.bus.InjectFault(
        0, {.Stage = ExchangeStage::WriteStart, .ErrorCode = 31, .FromExchange = rig.bus.ExchangeCount(0) + exchange});
  }
  SimulatedRig rig;
  PedalSetting untouched;
};

TEST_F(FailingSequence, ReadStopsAtTheFailureAndLeavesLaterPedalsUntouched) {
  FailFrom(4);  // the second block of pedal 1
  std::vector<int> described;
  EXPECT_EQ(rig.commands.ReadAllPedals([&](int p) { described.push_back(p); }), ExchangeResult::Failed);
  EXPECT_THAT(described, ElementsAre(0));
  EXPECT_EQ(rig.state.Pedals[0].CommonData, rig.bus.Device(0).State().Settings[0].CommonData);
  const PedalSetting& partly = rig.state.Pedals[1];
  EXPECT_EQ(partly.OutputMode, ModeMultipleOutput);
  EXPECT_EQ(partly.AdditionalData[12], rig.bus.Device(0).State().Settings[1].AdditionalData[12]);
  EXPECT_EQ(partly.AdditionalData[13], 0xEE);
  EXPECT_EQ(rig.state.Pedals[2], untouched);
  EXPECT_EQ(rig.transport.Written.size(), 4u);
  EXPECT_EQ(rig.handler.Shown, 1);
}

TEST_F(FailingSequence, AFailedBlockWriteLeavesTheDeviceWithTheNewSettingAndPartlyNewData) {
  PedalSetting record;
  record.OutputMode = ModeMultipleOutput;
  record.AdditionalData.fill(0x42);
  rig.state.Pedals[1] = record;
  FailFrom(4);  // block 2
  EXPECT_EQ(rig.commands.WritePedal(1), ExchangeResult::Failed);
  const PedalSetting& stored = rig.bus.Device(0).State().Settings[1];
  EXPECT_EQ(stored.CommonData, record.CommonData);
  EXPECT_EQ(stored.AdditionalData[25], 0x42);
  EXPECT_NE(stored.AdditionalData[26], 0x42);
  EXPECT_EQ(rig.transport.Written.size(), 4u);
}

TEST_F(FailingSequence, AFailedResetWriteSendsNoRestore) {
  FailFrom(2);
  std::vector<int> described;
  EXPECT_EQ(rig.commands.FactoryReset([&](int p) { described.push_back(p); }), ExchangeResult::Failed);
  EXPECT_THAT(described, ElementsAre(0, 1));
  EXPECT_EQ(rig.bus.Device(0).State().Settings[0].OutputMode, ModeClick);
  EXPECT_EQ(rig.state.Pedals[2], untouched);
  EXPECT_THAT(Commands(rig.transport.Written), ElementsAre(0x94, 0x94));
}

TEST(DeviceCommandsTryOut, SequencesSucceedWithoutADevice) {
  SimulatedRig rig({});
  rig.state.SelectedTredlix = 1;
  rig.state.NumberOfPedals[1] = 3;
  rig.exchange.SetTryingFunctions(true);
  EXPECT_EQ(rig.commands.FactoryReset({}), ExchangeResult::Ok);
  EXPECT_EQ(rig.commands.WritePedal(2), ExchangeResult::Ok);
  EXPECT_EQ(rig.state.Pedals[1].CommonData[1], 40);
  EXPECT_THAT(rig.transport.Written, IsEmpty());
}

}  // namespace
}  // namespace tredlix
