/*
 * Plays a user who opens the advanced dialog of the left pedal, changes something and writes or
 * cancels, against a simulated device. Each test lines up the dialog's script and the message
 * answers first and then clicks, because the click returns only after the modal dialog is over.
 * The checks then compare the commands sent, the device's record, the messages and the state of
 * the window. The tests also pin down when a cancelled dialog is kept and when it starts again
 * from the record.
 */
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <filesystem>

#include "AdvancedDialogPages.h"
#include "DeviceCommandCodes.h"
#include "ExpectedTexts.h"
#include "MainWindowFixture.h"
#include "RecordBuilder.h"
#include "SimulatorStateFiles.h"
#include "device/SimulatorStateFile.h"

namespace tredlix::testing {
namespace {

using test::MakeRecord;

// Two outputs, "a" then "b" with left Ctrl, until release.
PedalSetting TwoOutputs() {
  PedalSetting setting = MakeRecord(ModeMultipleOutput, {0x0A, 0x0A, 0x00, 0x02, 0x00, 0x00, 0x00, 0x04});
  setting.AdditionalData[0] = 0x01;
  setting.AdditionalData[1] = 0x05;
  return setting;
}

// The same with a third output "a" added.
PedalSetting ThreeOutputs() {
  PedalSetting setting = TwoOutputs();
  // Differs from TwoOutputs in two bytes: CommonData[3] goes from 2 to 3, and AdditionalData[8]
  // holds the added output.
  setting.CommonData[3] = 0x03;
  setting.AdditionalData[8] = 0x04;
  return setting;
}

class AdvancedSettingFlow : public MainWindowFixture {
 protected:
  static void ChooseKey(QDialog& dialog, const char* entry) {
    auto& keys = ControlOf<QListWidget>(dialog, "KO_listboxKeys");
    // The entry has to match a list text in full, such as "(UsageID:5) b"; constFirst needs at
    // least one match.
    keys.setCurrentItem(keys.findItems(QString::fromUtf8(entry), Qt::MatchExactly).constFirst());
  }
  static void Press(QDialog& dialog, const char* button) { ControlOf<QPushButton>(dialog, button).click(); }
};

TEST_F(AdvancedSettingFlow, WriteSendsThePedalAndDescribesItAfterwards) {
  // The 0x33 has to survive the write, although the mode and its data are replaced.
  OpenLeftPedal(MakeRecord(ModeClick, {2}, 0x33));
  prompts.PlayDialog([this](QDialog& dialog) {
    ControlOf<QTabWidget>(dialog, "tabcontrolOutputMode").setCurrentIndex(KeyOutputPage);
    ChooseKey(dialog, "(UsageID:41) Escape");
    // Not described before the device has it.
    EXPECT_FALSE(Contents(1).toPlainText().contains(QStringLiteral("Escape")));
    Press(dialog, "buttonWriteToTredlix");
  });
  prompts.AnswerMessage();
  AdvancedButton(1).click();

  // One write, then a read of the same setting: the window asks the device again after writing to
  // it.
  EXPECT_EQ(TakeSentCommandsBesidesPolls(), (std::vector<int>{WritePedalSetting, ReadPedalSetting}));
  // The 41 is the usage ID of the chosen entry, "(UsageID:41) Escape".
  EXPECT_EQ(DeviceRecord(1), MakeRecord(ModeKeyOutput, {0, 41}, 0x33));
  EXPECT_EQ(prompts.MessageTexts(), std::vector<QString>{QStringLiteral("左ペダルの設定が正常に終わりました。")});
  EXPECT_TRUE(Contents(1).toPlainText().contains(QStringLiteral("Escape")));
  // Polling must be running again once the dialog and its message are gone.
  EXPECT_FALSE(window->PollPaused());
}

TEST_F(AdvancedSettingFlow, CancelledDialogComesBackAsLeftUntilAStandardDialogIntervenes) {
  OpenLeftPedal(MakeRecord(ModeKeyOutput, {0, 40}));
  // Kept for comparing addresses only: the second opening has to show the very same dialog object.
  QDialog* first = nullptr;
  prompts.PlayDialog([&first](QDialog& dialog) {
    first = &dialog;
    ChooseKey(dialog, "(UsageID:5) b");
    Press(dialog, "buttonCancel");
  });
  AdvancedButton(1).click();
  // The choice of "b" stays in the dialog; cancelling sends the device nothing.
  EXPECT_EQ(TakeSentCommandsBesidesPolls(), std::vector<int>{});

  prompts.PlayDialog([&first](QDialog& dialog) {
    EXPECT_EQ(&dialog, first);
    auto& keys = ControlOf<QListWidget>(dialog, "KO_listboxKeys");
    EXPECT_EQ(keys.selectedItems().constFirst()->text(), QStringLiteral("(UsageID:5) b"));
    Press(dialog, "buttonCancel");
  });
  AdvancedButton(1).click();

  // Opening the standard dialog is enough, even when it is rejected: the next advanced dialog
  // shows the record's key 40 again instead of the "b" left behind.
  prompts.PlayDialog([](QDialog& dialog) { dialog.reject(); });
  StandardButton(1).click();
  prompts.PlayDialog([](QDialog& dialog) {
    auto& keys = ControlOf<QListWidget>(dialog, "KO_listboxKeys");
    EXPECT_EQ(keys.selectedItems().constFirst()->text(), QStringLiteral("(UsageID:40) Enter (Return)"));
    Press(dialog, "buttonCancel");
  });
  AdvancedButton(1).click();
  EXPECT_EQ(TakeSentCommandsBesidesPolls(), std::vector<int>{});
}

TEST_F(AdvancedSettingFlow, FailingPollClosesTheDialogWhichCanBeShownAgain) {
  OpenLeftPedal(MakeRecord(ModeKeyOutput, {0, 40}));
  prompts.PlayDialog([this](QDialog& dialog) {
    ChooseKey(dialog, "(UsageID:5) b");
    // The poll fails while the dialog is open, and the dialog must be hidden by the time this call
    // returns.
    FailPoll();
    EXPECT_FALSE(dialog.isVisible());
  });
  prompts.AnswerMessage();
  AdvancedButton(1).click();
  EXPECT_EQ(prompts.MessageTexts(), std::vector<QString>{expected::CommunicationError()});
  // Polls are counted here, unlike in the other tests: the failed one is the last thing sent.
  EXPECT_EQ(TakeSentCommands(), std::vector<int>{ReadPedalState});
  ExpectNoDevice();
  // The failure alone does not drop the kept dialog; finding the device again does, as the key 40
  // below shows in place of "b".
  EXPECT_TRUE(State().AdvancedDialogKept.at(1));

  // Finding the device again reads the records afresh; the next dialog starts from the record.
  bus->ClearFaults();
  ClickFind();
  prompts.PlayDialog([](QDialog& dialog) {
    auto& keys = ControlOf<QListWidget>(dialog, "KO_listboxKeys");
    EXPECT_EQ(keys.selectedItems().constFirst()->text(), QStringLiteral("(UsageID:40) Enter (Return)"));
    Press(dialog, "buttonCancel");
  });
  AdvancedButton(1).click();
}

TEST_F(AdvancedSettingFlow, TryOutModeStartsEveryAdvancedDialogAfresh) {
  OpenLeftPedal(MakeRecord(ModeKeyOutput, {0, 40}));
  prompts.PlayDialog([](QDialog& dialog) { Press(dialog, "buttonCancel"); });
  AdvancedButton(1).click();
  // Without a kept dialog to begin with, the check after the switch would prove nothing.
  ASSERT_TRUE(State().AdvancedDialogKept.at(1));

  // The same menu item enters the try-out mode here and leaves it below; both ways must clear the
  // kept dialogs of every pedal.
  Item("TryFunctionsToolStripMenuItem").trigger();
  EXPECT_EQ(State().AdvancedDialogKept, (std::array<bool, MaxPedals>{}));
  prompts.PlayDialog([](QDialog& dialog) {
    Press(dialog, "buttonWriteToTredlix");  // the try-out pedal's own setting
  });
  prompts.AnswerMessage();
  AdvancedButton(1).click();
  EXPECT_EQ(prompts.MessageTexts().back(), QStringLiteral("左ペダルの設定が正常に終わりました。"));

  Item("TryFunctionsToolStripMenuItem").trigger();
  EXPECT_EQ(State().AdvancedDialogKept, (std::array<bool, MaxPedals>{}));
}

TEST_F(AdvancedSettingFlow, MultipleOutputSendsTheSettingAndFiveBlocks) {
  OpenLeftPedal(TwoOutputs());
  prompts.PlayDialog([](QDialog& dialog) {
    EXPECT_EQ(ControlOf<QTabWidget>(dialog, "tabcontrolOutputMode").currentIndex(), MultipleOutputPage);
    // No key is chosen before adding, so the page as it was loaded has to yield the third output
    // of ThreeOutputs.
    Press(dialog, "MSO_buttonAdd");
    Press(dialog, "buttonWriteToTredlix");
  });
  prompts.AnswerMessage();
  AdvancedButton(1).click();
  // The setting goes first and its five blocks follow, then all six are read back in the same
  // order: twelve commands in all.
  EXPECT_EQ(TakeSentCommandsBesidesPolls(),
            (std::vector<int>{WritePedalSetting, WriteAdditionalData, WriteAdditionalData, WriteAdditionalData,
                              WriteAdditionalData, WriteAdditionalData, ReadPedalSetting, ReadAdditionalData,
                              ReadAdditionalData, ReadAdditionalData, ReadAdditionalData, ReadAdditionalData}));
  EXPECT_EQ(DeviceRecord(1), ThreeOutputs());
  EXPECT_EQ(prompts.MessageTexts(), std::vector<QString>{QStringLiteral("左ペダルの設定が正常に終わりました。")});
}

TEST_F(AdvancedSettingFlow, StateFileHoldsTheMultipleOutput) {
  const auto file = std::filesystem::current_path() / "advanced-write.json";
  SimulatedDeviceState device = DeviceWithPedals(3);
  // The file starts with two outputs, so a third one found in it later can only come from the
  // dialog.
  device.Settings.at(1) = TwoOutputs();
  ASSERT_EQ(testing::ProblemText(SaveSimulatorState(file, {device})), "");
  OpenStateFile(file);

  prompts.PlayDialog([](QDialog& dialog) {
    Press(dialog, "MSO_buttonAdd");
    Press(dialog, "buttonWriteToTredlix");
  });
  prompts.AnswerMessage();
  AdvancedButton(1).click();

  // Loaded while the window is still open: the write has to reach the file at once, not when the
  // window closes.
  const SimulatorStateLoad saved = LoadSimulatorState(file);
  ASSERT_TRUE(saved) << testing::ProblemText(saved);
  EXPECT_EQ(saved->at(0).Settings.at(1), ThreeOutputs());
}

TEST_F(AdvancedSettingFlow, FailedWriteResetsTheWindow) {
  OpenLeftPedal(MakeRecord(ModeKeyOutput, {0, 40}));
  prompts.PlayDialog([this](QDialog& dialog) {
    // Injected once the dialog is open, so that the exchanges which found and read the device are
    // over and the write meets the fault.
    bus->InjectFault(0, {.Stage = ExchangeStage::WriteStart, .ErrorCode = 5});
    Press(dialog, "buttonWriteToTredlix");
  });
  prompts.AnswerMessage();
  AdvancedButton(1).click();
  EXPECT_EQ(prompts.MessageTexts(), std::vector<QString>{expected::CommunicationError()});
  // After the failure the window shows no device, yet polling must not stay paused.
  ExpectNoDevice();
  EXPECT_FALSE(window->PollPaused());
}

}  // namespace
}  // namespace tredlix::testing
