/*
 * Plays the standard setting dialog of a pedal from the click on its button to the result, on
 * simulated devices and in try-out mode. Each test queues what the user does before it clicks,
 * because the dialog and its messages run inside the click. Afterwards it compares the commands
 * sent, the device's record, the window's record and the messages. The failure tests break the
 * communication at different moments and expect the window to fall back to having no device.
 */
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <filesystem>

#include "DeviceCommandCodes.h"
#include "ExpectedTexts.h"
#include "MainWindowFixture.h"
#include "RecordBuilder.h"
#include "SimulatorStateFiles.h"
#include "device/SimulatorStateFile.h"

namespace tredlix::testing {
namespace {

using test::MakeRecord;

class StandardSettingFlow : public MainWindowFixture {
 protected:
  // The user picks "Enter (Return)" without modifiers and writes.
  static void WriteEnterKey(QDialog& dialog) {
    ControlOf<QTabWidget>(dialog, "tabcontrolOutputMode").setCurrentIndex(0);
    auto& keys = ControlOf<QListWidget>(dialog, "listboxKeys");
    // The text has to match exactly, and constFirst needs at least one match, so the list must
    // contain this entry.
    keys.setCurrentItem(keys.findItems(QStringLiteral("Enter (Return)"), Qt::MatchExactly).constFirst());
    ControlOf<QRadioButton>(dialog, "radiobuttonWithoutModifiers").click();
    ControlOf<QPushButton>(dialog, "buttonWriteToTredlix").click();
  }

  // The left pedal sends a right click.
  void OpenDevice(const PedalSetting& leftPedal = MakeRecord(ModeClick, {2}, 0x33)) { OpenLeftPedal(leftPedal); }
};

TEST_F(StandardSettingFlow, WriteSendsOnePedalWriteAndReportsSuccess) {
  OpenDevice();
  prompts.PlayDialog(WriteEnterKey);
  prompts.AnswerMessage();
  StandardButton(1).click();

  // 0 stands for no modifiers and 40 is the usage ID of Enter. The fill value 0x33 stays, as this
  // write leaves the additional data alone.
  PedalSetting expected = MakeRecord(ModeKeyOutput, {0, 40}, 0x33);
  EXPECT_EQ(TakeSentCommandsBesidesPolls(), (std::vector<int>{WritePedalSetting, ReadPedalSetting}));
  EXPECT_EQ(DeviceRecord(1), expected);
  EXPECT_EQ(State().Pedals.at(1).CommonData, expected.CommonData);
  ASSERT_EQ(prompts.Recorded().size(), 2U);
  EXPECT_EQ(prompts.Recorded()[0].DialogName, QStringLiteral("formStandardSettingC"));
  const MessagePrompt& done = prompts.Recorded()[1].Message;
  EXPECT_EQ(done.Text, QStringLiteral("左ペダルの設定が正常に終わりました。"));
  EXPECT_EQ(done.Caption, QStringLiteral("ZORVEK Tredlix"));
  EXPECT_EQ(done.Icon, PromptIcon::Information);
  EXPECT_TRUE(Contents(1).toPlainText().contains(QStringLiteral("Enter")));
  EXPECT_FALSE(window->PollPaused());
  EXPECT_TRUE(Timer().isActive());
  EXPECT_TRUE(StandardButton(1).isEnabled());
}

TEST_F(StandardSettingFlow, CancelSendsNothing) {
  OpenDevice();
  // Three pedals have a kept advanced dialog beforehand, so the check at the end can tell that
  // only the one of pedal 1 is dropped, even though the standard dialog was cancelled.
  KeepAdvancedDialogs({0, 1, 2});
  prompts.PlayDialog([](QDialog& dialog) { ControlOf<QPushButton>(dialog, "buttonCancel").click(); });
  StandardButton(1).click();

  EXPECT_EQ(TakeSentCommandsBesidesPolls(), std::vector<int>{});
  EXPECT_EQ(prompts.MessageTexts(), std::vector<QString>{});
  EXPECT_EQ(DeviceRecord(1), MakeRecord(ModeClick, {2}, 0x33));
  // The next advanced dialog of this pedal starts again from the record.
  EXPECT_EQ(State().AdvancedDialogKept, (std::array<bool, MaxPedals>{true, false, true, false, false}));
}

TEST_F(StandardSettingFlow, FailingPollClosesTheOpenDialogAndResetsTheWindow) {
  OpenDevice();
  prompts.PlayDialog([this](QDialog& dialog) {
    ASSERT_TRUE(dialog.isVisible());
    // The poll fails while the dialog is open, and the dialog has to be gone by the time this call
    // returns.
    FailPoll();
    EXPECT_FALSE(dialog.isVisible());
  });
  prompts.AnswerMessage();
  StandardButton(1).click();

  EXPECT_EQ(prompts.MessageTexts(), std::vector<QString>{expected::CommunicationError()});
  // Polls are included here on purpose: the failed one is the only command sent.
  EXPECT_EQ(TakeSentCommands(), std::vector<int>{ReadPedalState});
  ExpectNoDevice();
  EXPECT_EQ(DeviceList().count(), 0);
}

TEST_F(StandardSettingFlow, FailingPollDuringTheQuestionNeverShowsTheDialog) {
  // For a pedal in this mode a question comes before the standard dialog.
  OpenDevice(MakeRecord(ModeContinuousKeyOutput, {0, 4}));
  // The poll fails while the question is still open. It is answered with Ok all the same, yet no
  // dialog may follow, so none is queued.
  prompts.AnswerMessage(PromptAnswer::Ok, [this] { FailPoll(); });
  prompts.AnswerMessage();  // the communication error
  StandardButton(1).click();

  ASSERT_EQ(prompts.MessageTexts().size(), 2U);
  EXPECT_EQ(prompts.MessageTexts()[1], expected::CommunicationError());
  ExpectNoDevice();
  EXPECT_EQ(TakeSentCommands(), std::vector<int>{ReadPedalState});
}

TEST_F(StandardSettingFlow, FailedWriteResetsTheWindow) {
  OpenDevice();
  prompts.PlayDialog([this](QDialog& dialog) {
    // Set only once the dialog is open, so that finding the device and reading its settings still
    // succeed and the write is what times out.
    bus->InjectFault(0, {.Stage = ExchangeStage::WriteWait, .Outcome = IoStatus::TimedOut});
    WriteEnterKey(dialog);
  });
  prompts.AnswerMessage();
  StandardButton(1).click();

  EXPECT_EQ(prompts.MessageTexts(), std::vector<QString>{expected::CommunicationError()});
  ExpectNoDevice();
  EXPECT_EQ(DeviceList().count(), 0);
  EXPECT_FALSE(window->PollPaused());
  EXPECT_FALSE(Timer().isActive());
}

TEST_F(StandardSettingFlow, TryOutModeReportsSuccessWithoutADevice) {
  Open({});
  Item("TryFunctionsToolStripMenuItem").trigger();
  prompts.PlayDialog(WriteEnterKey);
  prompts.AnswerMessage();
  StandardButton(0).click();

  EXPECT_EQ(prompts.MessageTexts(), std::vector<QString>{QStringLiteral("中央ペダルの設定が正常に終わりました。")});
  // Nothing reaches the transport in try-out mode; the write changes only the window's own record.
  EXPECT_TRUE(transport->Written.empty());
  EXPECT_EQ(State().Pedals.at(0).OutputMode, ModeKeyOutput);
  EXPECT_EQ(State().Pedals.at(0).CommonData[1], 40);
}

TEST_F(StandardSettingFlow, StateFileHoldsTheWrittenBytes) {
  const auto file = std::filesystem::current_path() / "standard-write.json";
  SimulatedDeviceState device = DeviceWithPedals(2);
  // Starts from another mode and button, so every value expected in the file except the fill 0x21
  // comes from the dialog.
  device.Settings.at(0) = MakeRecord(ModeClick, {4}, 0x21);
  ASSERT_EQ(testing::ProblemText(SaveSimulatorState(file, {device})), "");
  OpenStateFile(file);

  prompts.PlayDialog([](QDialog& dialog) {
    ControlOf<QRadioButton>(dialog, "radiobuttonDoubleClick").click();
    ControlOf<QPushButton>(dialog, "buttonWriteToTredlix").click();
  });
  prompts.AnswerMessage();
  StandardButton(0).click();

  const SimulatorStateLoad saved = LoadSimulatorState(file);
  ASSERT_TRUE(saved) << testing::ProblemText(saved);
  // Loaded again from disk, so this checks what was stored and not what the window holds.
  EXPECT_EQ(saved->at(0).Settings.at(0), MakeRecord(ModeDoubleClick, {1, 15, 0, 15}, 0x21));
}

}  // namespace
}  // namespace tredlix::testing
