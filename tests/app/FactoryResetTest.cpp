/*
 * Drives the factory reset from its menu item on a simulated two-pedal device and checks the
 * prompts, the reports sent, the window's state and the device's state. SetUp leaves both pedals
 * away from their factory settings, with an advanced dialog kept for each. A test then queues its
 * prompt answers, calls Reset and examines the outcome: success, the bytes sent, a cancelled
 * question or a write that fails halfway.
 */
#include "ExpectedTexts.h"
#include "MainWindowFixture.h"
#include "tredlix/BuildConfig.h"

namespace tredlix::testing {
namespace {

class FactoryReset : public MainWindowFixture {
 protected:
  // The device must be found before its dialogs can be opened. KeepAdvancedDialogs comes last
  // because it also discards the commands and prompts recorded so far, so the tests count from
  // zero.
  void SetUp() override {
    SimulatedDeviceState device = DeviceWithPedals(2);
    device.Settings[0].OutputMode = ModeWheelRotation;
    // A value its dialog shows without correcting it, so that keeping the dialog changes nothing.
    device.Settings[0].CommonData = {1, 0, 0, 0, 0, 0, 0, 0, 10, 0, 0x01, 0xF4, 0};
    device.Settings[1].OutputMode = ModeKeyOutput;
    // Bytes 0 and 1 differ from what the reset writes (0x01 becomes 0, 4 becomes 40), while 0x77
    // in byte 5 is a marker that has to survive it.
    device.Settings[1].CommonData = {0x01, 4, 0, 0, 0, 0x77, 0, 0, 0, 0, 0, 0, 0};
    Open({device});
    ClickFind();
    KeepAdvancedDialogs({0, 1});
  }

  void ExpectQuestion(const RecordedPrompt& asked) const {
    EXPECT_EQ(asked.Message.Text, expected::FactoryResetQuestion());
    EXPECT_EQ(asked.Message.Caption, QStringLiteral("ZORVEK Tredlix"));
    EXPECT_EQ(asked.Message.Icon, PromptIcon::Question);
    EXPECT_EQ(asked.Message.Buttons, PromptButtons::OkCancel);
    EXPECT_EQ(asked.Message.DefaultButton, PromptAnswer::Cancel);
  }

  // Answers must be queued before this call, since the prompts appear while the action runs.
  void Reset() { Item("InitialSettingsToolStripMenuItem").trigger(); }
};

TEST_F(FactoryReset, WritesEachPedalThenRestoresTheDevice) {
  prompts.AnswerMessage(PromptAnswer::Ok);
  std::vector<int> sentWhileDone;
  // This runs while the completion message is open. Had the poll sent anything, a fourth command
  // would follow the three of the reset.
  prompts.AnswerMessage(PromptAnswer::Ok, [this, &sentWhileDone] {
    // A tick that arrives while the message is open must leave the device alone.
    window->PollPressedPedals();
    sentWhileDone = TakeSentCommands();
  });
  Reset();

  ASSERT_EQ(prompts.Recorded().size(), 2U);
  ExpectQuestion(prompts.Recorded()[0]);
  EXPECT_EQ(prompts.Recorded()[1].Message.Text, expected::FactoryResetDone());
  EXPECT_EQ(prompts.Recorded()[1].Message.Icon, PromptIcon::Information);

  ASSERT_EQ(sentWhileDone.size(), 3U);
  EXPECT_EQ(sentWhileDone, (std::vector<int>{0x94, 0x94, 0x92}));
  EXPECT_TRUE(Timer().isActive());
  EXPECT_FALSE(window->PollPaused());

  // Pedal 0 becomes a left click, pedal 1 the Enter key; the other bytes stay as they were.
  EXPECT_EQ(State().Pedals[0].OutputMode, ModeClick);
  EXPECT_EQ(State().Pedals[0].CommonData[0], 1);
  EXPECT_EQ(State().Pedals[0].CommonData[8], 10);
  EXPECT_EQ(State().Pedals[1].OutputMode, ModeKeyOutput);
  EXPECT_EQ(State().Pedals[1].CommonData[0], 0);
  EXPECT_EQ(State().Pedals[1].CommonData[1], 40);
  EXPECT_EQ(State().Pedals[1].CommonData[5], 0x77);
  EXPECT_EQ(Contents(0).toPlainText(), expected::LeftClickDescription());
  EXPECT_EQ(Contents(1).toPlainText(), expected::EnterKeyDescription());
  EXPECT_TRUE(Contents(0).toPlainText().contains(QStringLiteral("[ボタン] 左")));
  // The value-initialised array is all false: a completed reset drops the dialogs SetUp had the
  // window keep.
  EXPECT_EQ(State().AdvancedDialogKept, (std::array<bool, MaxPedals>{}));
  EXPECT_EQ(bus->Device(0).State().Settings[0].OutputMode, ModeClick);
}

TEST_F(FactoryReset, SendsTheRecordsAndTheRestoreArgument) {
  prompts.AnswerMessage(PromptAnswer::Ok);
  prompts.AnswerMessage();
  Reset();
  // This refers to the live recording, so calling TakeSentCommands before the checks would empty
  // it.
  const std::vector<HidReport>& sent = transport->Written;
  ASSERT_EQ(sent.size(), 3U);
  for (int pedal = 0; pedal < 2; ++pedal) {
    const HidReport& write = sent[static_cast<std::size_t>(pedal)];
    EXPECT_EQ(write[1], 0x94);
    EXPECT_EQ(write[2], pedal);
    const PedalSetting& record = State().Pedals.at(static_cast<std::size_t>(pedal));
    EXPECT_EQ(write[3], record.OutputMode);
    // The mode is byte 3 and the common data starts at byte 4. The comparison runs to the end of
    // the report, so CommonData must have at least that many bytes.
    EXPECT_TRUE(std::equal(write.begin() + 4, write.end(), record.CommonData.begin()));
  }
  EXPECT_EQ(sent[2][1], 0x92);
  EXPECT_EQ(sent[2][2], build::RestoreInitialArgument);
}

TEST_F(FactoryReset, CancelSendsNothing) {
  prompts.AnswerMessage(PromptAnswer::Cancel);
  Reset();
  ASSERT_EQ(prompts.Recorded().size(), 1U);
  ExpectQuestion(prompts.Recorded()[0]);
  EXPECT_EQ(TakeSentCommandsBesidesPolls(), std::vector<int>{});
  EXPECT_EQ(State().Pedals[0], bus->Device(0).State().Settings[0]);
  EXPECT_EQ(State().AdvancedDialogKept[0], true);
  EXPECT_FALSE(window->PollPaused());
}

TEST_F(FactoryReset, FailedWriteResetsTheWindowAndSaysSo) {
  // Discovery and reading took four exchanges; the second pedal's write fails.
  bus->InjectFault(
      0, {.Stage = ExchangeStage::ReadWait, .Outcome = IoStatus::TimedOut, .FromExchange = bus->ExchangeCount(0) + 2});
  prompts.AnswerMessage(PromptAnswer::Ok);
  prompts.AnswerMessage();
  prompts.AnswerMessage();
  Reset();

  EXPECT_EQ(prompts.MessageTexts(),
            (std::vector<QString>{expected::FactoryResetQuestion(), expected::CommunicationError(),
                                  expected::FactoryResetFailed()}));
  EXPECT_EQ(prompts.Recorded()[2].Message.Icon, PromptIcon::Warning);
  EXPECT_EQ(TakeSentCommands(), (std::vector<int>{0x94, 0x94}));
  ExpectNoDevice();
  EXPECT_EQ(DeviceList().count(), 0);
  EXPECT_FALSE(Timer().isActive());
  EXPECT_FALSE(window->PollPaused());
  // A failed reset leaves the kept dialogs alone, unlike a completed one.
  EXPECT_EQ(State().AdvancedDialogKept[0], true);
}

}  // namespace
}  // namespace tredlix::testing
