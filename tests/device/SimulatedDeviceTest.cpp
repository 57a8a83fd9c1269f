/*
 * Sends requests to a simulated pedal device through Execute and compares the reply, the changed
 * flag and the resulting state with what is expected. A table covers single commands, while the
 * other tests follow sequences in which a read or restore depends on what was stored before. Byte
 * 1 of a request is the command, and pedals in requests count from zero. Each test builds its own
 * device, so nothing carries over between them.
 */
#include "device/SimulatedDevice.h"

#include <gtest/gtest.h>

#include <optional>

#include "DeviceTestSupport.h"
#include "tredlix/BuildConfig.h"

namespace tredlix {
namespace {

using testing::Report;

struct AnswerRow {
  const char* Name;
  HidReport Request;
  std::optional<HidReport> Reply;
  bool Changed;
};

const std::uint8_t Restore = build::RestoreInitialArgument;

// A setting reply gives its length as 14, the mode and 13 common bytes. Additional data travels in
// blocks of 13, so its 63 bytes fill blocks 0 to 3 and leave 63 - 52 = 11 for block 4; block 5 is
// refused. With three pedals, numbers 0 to 2 are valid and 3 is refused.
const AnswerRow AnswerRows[] = {
    {"Version", Report({0, 0x90}), Report({0, 0x90, 3, 2, 3, 2}), false},
    {"PedalCount", Report({0, 0x91}), Report({0, 0x91, 1, 3}), false},
    {"PedalSetting", Report({0, 0x95, 1}), Report({0, 0x95, 14, ModeKeyOutput, 0, 40}), false},
    {"PedalState", Report({0, 0x96}), Report({0, 0x96, 1, 0x05}), false},
    {"LastAdditionalBlock", Report({0, 0x98, 0, 4}), Report({0, 0x98, 11}), false},
    {"FirstAdditionalBlock", Report({0, 0x98, 2, 0}), Report({0, 0x98, 13}), false},
    {"WriteSetting", Report({0, 0x94, 2, 0, 0, 4}), Report({0, 0x94, 0}), true},
    {"WriteBlock", Report({0, 0x97, 2, 4, 1}), Report({0, 0x97, 0}), true},
    {"Restore", Report({0, 0x92, Restore}), Report({0, 0x92, 0}), true},
    {"RestoreWithAnotherArgument", Report({0, 0x92, static_cast<std::uint8_t>(Restore + 1)}),
     Report({0, ReplyRefused, 0}), false},
    {"PedalBeyondTheCount", Report({0, 0x95, 3}), Report({0, ReplyRefused, 0}), false},
    {"WriteBeyondTheCount", Report({0, 0x94, 3, 0, 0, 4}), Report({0, ReplyRefused, 0}), false},
    {"BlockFive", Report({0, 0x98, 0, 5}), Report({0, ReplyRefused, 0}), false},
    {"UnusedCode", Report({0, 0x93}), Report({0, ReplyRefused, 0}), false},
};

class SimulatedDeviceAnswer : public ::testing::TestWithParam<AnswerRow> {};

TEST_P(SimulatedDeviceAnswer, RepliesAsTheFirmwareDoes) {
  SimulatedDeviceState state;
  state.Pressed = 0x05;
  state.Settings[0].CommonData[5] = 9;  // away from the factory record, so a restore shows
  SimulatedDevice device(state);
  const SimulatedDevice::Answer answer = device.Execute(GetParam().Request);
  EXPECT_EQ(answer.Reply, GetParam().Reply);
  EXPECT_EQ(answer.StateChanged, GetParam().Changed);
  // Ties the flag to the state itself: a change reported but not made, or made but not reported,
  // fails even where the row agrees with the flag.
  EXPECT_EQ(answer.StateChanged, !(device.State() == state));
}

INSTANTIATE_TEST_SUITE_P(Commands, SimulatedDeviceAnswer, ::testing::ValuesIn(AnswerRows),
                         [](const auto& testInfo) { return std::string(testInfo.param.Name); });

TEST(SimulatedDevice, StoresWhatIsWrittenAndReadsItBackBlockByBlock) {
  SimulatedDevice device;
  // Byte 2 is the pedal, byte 3 the mode and the common bytes start at byte 4, so CommonData[12]
  // comes from byte 16 as 16 * 3 = 48.
  HidReport setting = Report({0, 0x94, 1, ModeMultipleOutput});
  for (std::size_t i = 4; i < ReportSize; ++i) {
    setting[i] = static_cast<std::uint8_t>(i * 3);
  }
  device.Execute(setting);
  for (std::uint8_t block = 0; block < 5; ++block) {
    HidReport request = Report({0, 0x97, 1, block});
    for (std::size_t i = 4; i < ReportSize; ++i) {
      request[i] = static_cast<std::uint8_t>(block * 16 + i);  // bytes 15 and 16 of block 4 are not data
    }
    device.Execute(request);
  }

  const PedalSetting& stored = device.State().Settings[1];
  EXPECT_EQ(stored.OutputMode, ModeMultipleOutput);
  EXPECT_EQ(stored.CommonData[12], 48);
  EXPECT_EQ(stored.AdditionalData[0], 4);
  // Byte i of a block lands at block * 13 + (i - 4): index 51 is the end of block 3, and 52 is the
  // start of block 4.
  EXPECT_EQ(stored.AdditionalData[51], 3 * 16 + 16);
  EXPECT_EQ(stored.AdditionalData[52], 4 * 16 + 4);
  EXPECT_EQ(stored.AdditionalData[62], 4 * 16 + 14);

  const auto last = device.Execute(Report({0, 0x98, 1, 4})).Reply;
  ASSERT_TRUE(last);
  // Data starts at byte 3 in a block reply but at byte 4 in the write, where byte 3 holds the
  // block number.
  EXPECT_EQ((*last)[3], 4 * 16 + 4);
  EXPECT_EQ((*last)[13], 4 * 16 + 14);
  EXPECT_EQ((*last)[14], 0);
  HidReport settingReply = setting;
  // From byte 3 on, the reply repeats what was written; byte 2 is now the length instead of the
  // pedal.
  settingReply[1] = 0x95;
  settingReply[2] = 14;
  EXPECT_EQ(device.Execute(Report({0, 0x95, 1})).Reply, settingReply);
}

TEST(SimulatedDevice, RestoreBringsBackTheFactoryRecords) {
  SimulatedDeviceState state;
  state.Pedals = 2;
  state.Settings[0].CommonData.fill(9);
  state.Settings[1].AdditionalData.fill(9);
  state.Settings[2].OutputMode = 7;
  SimulatedDevice device(state);
  device.Execute(Report({0, 0x92, build::RestoreInitialArgument}));
  EXPECT_EQ(device.State().Settings[0], FactoryPedalSetting(0));
  EXPECT_EQ(device.State().Settings[1], FactoryPedalSetting(1));
  EXPECT_EQ(device.State().Settings[2].OutputMode, 7);  // not one of its pedals
}

// Whatever stores the setting, the failing byte of that one pedal comes out changed.
TEST(SimulatedDevice, APedalWithAChangedByteKeepsItChanged) {
  SimulatedDeviceState state;
  // The fault counts pedals from one, so pedal 2 is Settings[1]. It flips the lowest bit of the
  // stored byte: 0x04 becomes 0x05.
  state.ChangedByte = ChangedByteFault{2, 1};
  SimulatedDevice device(state);
  device.Execute(Report({0, 0x94, 1, ModeKeyOutput, 0x02, 0x04}));
  device.Execute(Report({0, 0x94, 0, ModeKeyOutput, 0x02, 0x04}));
  EXPECT_EQ(device.State().Settings[1].CommonData[1], 0x05);
  EXPECT_EQ(device.State().Settings[0].CommonData[1], 0x04);

  device.Execute(Report({0, 0x92, build::RestoreInitialArgument}));
  EXPECT_EQ(device.State().Settings[1].CommonData[1], FactoryPedalSetting(1).CommonData[1] ^ 0x01);
  EXPECT_EQ(device.State().Settings[0], FactoryPedalSetting(0));
}

TEST(SimulatedDevice, AnUnresponsiveDeviceNeitherAnswersNorChanges) {
  SimulatedDeviceState state;
  state.Unresponsive = true;
  SimulatedDevice device(state);
  const SimulatedDevice::Answer answer = device.Execute(Report({0, 0x94, 0, 5}));
  EXPECT_FALSE(answer.Reply);
  EXPECT_FALSE(answer.StateChanged);
  EXPECT_EQ(device.State(), state);
}

TEST(SimulatedDevice, FactoryRecordsHoldOnlyTheInitialBytes) {
  PedalSetting enter;
  enter.OutputMode = ModeKeyOutput;
  enter.CommonData[1] = 40;
  EXPECT_EQ(FactoryPedalSetting(1), enter);
  PedalSetting rightClick;
  rightClick.OutputMode = ModeClick;
  rightClick.CommonData[0] = 2;
  EXPECT_EQ(FactoryPedalSetting(2), rightClick);
}

}  // namespace
}  // namespace tredlix
