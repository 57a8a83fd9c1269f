/*
 * Drives the main window's menu items that save a pedal's setting to a settings file and read one
 * into a pedal, against simulated devices. The answers to file prompts, messages and dialogs are
 * queued before an item is triggered, because the whole exchange with the user takes place inside
 * that call. Saves are judged by the bytes of the file, reads by the recorded prompts, the
 * commands sent and the pedal's record in the window and on the device. The last test passes one
 * file from tredlixctl through the window and back by way of a shared state file.
 */
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

#include "AdvancedDialogPages.h"
#include "DeviceCommandCodes.h"
#include "ExpectedTexts.h"
#include "MainWindowFixture.h"
#include "RecordBuilder.h"
#include "ScratchFiles.h"
#include "SimulatorStateFiles.h"
#include "TredlixctlOnStateFile.h"
#include "device/SimulatorStateFile.h"

namespace tredlix::testing {
namespace {

namespace fs = std::filesystem;
using test::MakeRecord;

// The UTF-8 byte order mark. A saved file starts with these three bytes, so they have to be cut
// off before the text is compared.
const std::string Bom = "\xEF\xBB\xBF";

// A settings file as the tool writes one, from line 5 on.
std::string FileBody(const std::string& mode, const std::string& common, const std::string& additional = {},
                     const std::string& version = "2.1.0") {
  std::string body = "WD\r\nTX2\r\nFV\r\n" + version + "\r\nOM\r\n" + mode + "\r\nCD\r\n" + common + "\r\n";
  if (!additional.empty()) {
    body += "AD\r\n" + additional + "\r\n";
  }
  return body;
}

class SettingsFileFlow : public MainWindowFixture {
 protected:
  void SetUp() override {
    // The folder is named after the running test, so tests of this class do not see each other's
    // files. Removing it first matters as well: a file left by an earlier run could hide a save
    // that wrote nothing.
    folder = fs::current_path() / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  QString Path(const char* name) const { return QString::fromStdString((folder / name).string()); }

  // Reads the file into the left pedal; the dialog is played by `confirm`, and `laterMessages`
  // messages after it (success, or the communication error) are answered.
  void ReadIntoLeftPedal(const QString& file, std::function<void(QDialog&)> confirm, int laterMessages = 0) {
    prompts.AnswerFile(file);
    prompts.PlayDialog(std::move(confirm));
    prompts.AnswerMessage();  // the settings-file message, as the dialog comes up
    for (int i = 0; i < laterMessages; ++i) {
      prompts.AnswerMessage();
    }
    Item("WritePedal1ToolStripMenuItem").trigger();
  }
  // Reads a file that the window refuses with a message.
  void ReadRejected(const QString& file) {
    // No dialog is queued, since a refused file leads to a message instead of the advanced dialog.
    prompts.AnswerFile(file);
    prompts.AnswerMessage();
    Item("WritePedal1ToolStripMenuItem").trigger();
  }
  static void Press(QDialog& dialog, const char* button) { ControlOf<QPushButton>(dialog, button).click(); }

  fs::path folder;
};

TEST_F(SettingsFileFlow, SavesTheRecordAsHeldWithTheDevicesVersion) {
  OpenLeftPedal(MakeRecord(ModeKeyOutput, {0x00, 0x28}));
  prompts.AnswerFile(Path("left.zvk"));
  Item("SettingsPedal1ToolStripMenuItem").trigger();

  // The file prompt is the only one: a save that succeeds ends without a message.
  ASSERT_EQ(prompts.Recorded().size(), 1U);
  const FilePrompt& asked = prompts.Recorded()[0].File;
  EXPECT_EQ(prompts.Recorded()[0].Kind, PromptKind::SaveFile);
  EXPECT_EQ(asked.FileName, QStringLiteral("左ペダル"));
  EXPECT_EQ(asked.Filter, QStringLiteral("ZORVEK設定ファイル(*.zvk)"));
  EXPECT_EQ(asked.DefaultSuffix, QStringLiteral("zvk"));
  const std::string bytes = ReadWholeFile(folder / "left.zvk");
  ASSERT_EQ(bytes.substr(0, 3), Bom);
  const QString saved = QString::fromStdString(bytes.substr(3));
  // The time of saving varies, so a pattern stands in for a fixed text. Month and day have no
  // leading zero, lines end in CR LF, and the twelve lines stop after the common data because key
  // output has no AD part. The version is the 2.3.2 of the device, not the 2.1.0 that FileBody
  // uses by default.
  const QRegularExpression twelveLines(
      QStringLiteral("^Don't edit this file\\.\r\n\r\nYear/Month/Date Time\r\n[0-9]{4}/[1-9][0-9]?/[1-9][0-9]? "
                     "[0-9]{1,2}:[0-9]{2}:[0-9]{2}\r\nWD\r\nTX2\r\nFV\r\n2\\.3\\.2\r\nOM\r\n00\r\nCD\r\n"
                     "00280000000000000000000000\r\n$"));
  EXPECT_TRUE(twelveLines.match(saved).hasMatch()) << saved.toStdString();
  // Saving works from the record the window already holds, so nothing is asked of the device.
  EXPECT_EQ(TakeSentCommandsBesidesPolls(), std::vector<int>{});
}

TEST_F(SettingsFileFlow, MultipleOutputSavesFourteenLinesAndANameGetsItsExtension) {
  PedalSetting multiple = MakeRecord(ModeMultipleOutput, {0x0A, 0x0A, 0x00, 0x01, 0x00, 0x00, 0x00, 0x04});
  // Marking the last byte shows that the additional data is saved to its very end.
  multiple.AdditionalData.back() = 0xAB;
  OpenLeftPedal(multiple);
  // The name is given without an extension, and the file is looked for below as series.zvk.
  prompts.AnswerFile(Path("series"));
  Item("SettingsPedal1ToolStripMenuItem").trigger();

  const std::string saved = ReadWholeFile(folder / "series.zvk");
  // 124 zeros are 62 zero bytes, and AB is the 63rd, the one marked above.
  const std::string tail = FileBody("09", "0A0A0001000000040000000000", std::string(124, '0') + "AB", "2.3.2");
  // Guards the subtraction below: with a shorter file the unsigned difference would wrap round and
  // substr would throw.
  ASSERT_GT(saved.size(), tail.size());
  EXPECT_EQ(saved.substr(saved.size() - tail.size()), tail);
  // The twelve lines of a plain setting plus AD and its value.
  EXPECT_EQ(std::count(saved.begin(), saved.end(), '\n'), 14);
}

TEST_F(SettingsFileFlow, FailedSaveShowsTheSystemsWordsAlone) {
  OpenLeftPedal(MakeRecord(ModeKeyOutput, {0x00, 0x28}));
  // The parent folder does not exist, so opening the file fails with ENOENT, whose text the
  // message has to show without caption or icon.
  prompts.AnswerFile(Path("missing-folder/left.zvk"));
  prompts.AnswerMessage();
  Item("SettingsPedal1ToolStripMenuItem").trigger();
  ASSERT_EQ(prompts.Recorded().size(), 2U);
  const MessagePrompt& shown = prompts.Recorded()[1].Message;
  EXPECT_EQ(shown.Text, QString::fromLocal8Bit(std::strerror(ENOENT)));
  EXPECT_EQ(shown.Caption, QString());
  EXPECT_EQ(shown.Icon, PromptIcon::None);
}

TEST_F(SettingsFileFlow, RejectedFilesLeaveTheRecord) {
  struct Row {
    const char* Name;
    std::string Bytes;
    const char* After;  // the message after the full path
  };
  // Each row breaks one rule of the format. The last one asks for mode 09 but passes no additional
  // data, so FileBody writes no AD line; that counts as a missing item, like the missing WD, and
  // not as incorrect data.
  const std::vector<Row> rows = {
      {"no model line", Bom + "OM\r\n00\r\nCD\r\n00280000000000000000000000\r\n", " には必要な項目がありません。"},
      {"another model", Bom + "WD\r\nTX1\r\nOM\r\n00\r\nCD\r\n00280000000000000000000000\r\n",
       " は、このフットスイッチの設定には使えません。"},
      {"lower-case mode", Bom + FileBody("0a", "00280000000000000000000000"),
       " には正しくないデータが含まれています。"},
      {"ends inside the common data", Bom + "WD\r\nTX2\r\nOM\r\n00\r\nCD\r\n",
       " には正しくないデータが含まれています。"},
      {"multiple output without its block", Bom + FileBody("09", "0A0A00010000000400000000000"),
       " には必要な項目がありません。"},
  };
  // Click mode differs from the modes in the rows, so a record changed by a refused file would
  // show in the checks below.
  const PedalSetting left = MakeRecord(ModeClick, {2}, 0x33);
  OpenLeftPedal(left);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Name);
    // The checks below use fixed positions, 0 for the file prompt and 1 for the message, so each
    // row has to start from an empty recording.
    prompts.ClearRecorded();
    WriteWholeFile(folder / "bad.zvk", row.Bytes);
    ReadRejected(Path("bad.zvk"));
    ASSERT_EQ(prompts.Recorded().size(), 2U);
    const MessagePrompt& shown = prompts.Recorded()[1].Message;
    EXPECT_EQ(shown.Text, Path("bad.zvk") + QString::fromUtf8(row.After));
    EXPECT_EQ(shown.Caption, QStringLiteral("ZORVEK Tredlix"));
    EXPECT_EQ(shown.Icon, PromptIcon::Error);
    EXPECT_EQ(State().Pedals.at(1).CommonData, left.CommonData);
    EXPECT_EQ(State().Pedals.at(1).OutputMode, ModeClick);
  }

  // A file that cannot be opened is reported like a failed save, without caption or icon, unlike
  // the refusals above.
  prompts.ClearRecorded();
  ReadRejected(Path("absent.zvk"));
  ASSERT_EQ(prompts.Recorded().size(), 2U);
  EXPECT_EQ(prompts.Recorded()[1].Message.Caption, QString());
  EXPECT_EQ(prompts.Recorded()[1].Message.Icon, PromptIcon::None);
  EXPECT_FALSE(prompts.Recorded()[1].Message.Text.isEmpty());
  // Covers the whole test: no row and no missing file led to a command other than polls.
  EXPECT_EQ(TakeSentCommandsBesidesPolls(), std::vector<int>{});
}

TEST_F(SettingsFileFlow, AcceptedFileIsConfirmedAndWritten) {
  OpenLeftPedal(MakeRecord(ModeClick, {2}, 0x33));
  WriteWholeFile(folder / "enter.zvk", Bom + FileBody("00", "00280000000000000000000000"));
  ReadIntoLeftPedal(
      Path("enter.zvk"),
      [](QDialog& dialog) {
        EXPECT_EQ(ControlOf<QTabWidget>(dialog, "tabcontrolOutputMode").currentIndex(), KeyOutputPage);
        auto& keys = ControlOf<QListWidget>(dialog, "KO_listboxKeys");
        // The file's common data starts 00 28, and 0x28 is usage ID 40, the Enter key.
        EXPECT_EQ(keys.selectedItems().constFirst()->text(), QStringLiteral("(UsageID:40) Enter (Return)"));
        Press(dialog, "buttonWriteToTredlix");
      },
      1);
  const std::vector<QString> texts = prompts.MessageTexts();
  ASSERT_EQ(texts.size(), 2U);
  EXPECT_TRUE(
      texts[0].startsWith(QStringLiteral("左ペダルの設定は、ウィンドウ「高度設定  左ペダル」に表示されているように")));
  EXPECT_EQ(texts[1], QStringLiteral("左ペダルの設定が正常に終わりました。"));
  // The write is followed by a read of the same pedal. Key output needs no commands for additional
  // data.
  EXPECT_EQ(TakeSentCommandsBesidesPolls(), (std::vector<int>{WritePedalSetting, ReadPedalSetting}));
  PedalSetting expected = MakeRecord(ModeKeyOutput, {0x00, 0x28});
  expected.AdditionalData.fill(0x33);  // a file of another mode carries none
  EXPECT_EQ(DeviceRecord(1), expected);
  EXPECT_TRUE(Contents(1).toPlainText().contains(QStringLiteral("Enter")));
}

TEST_F(SettingsFileFlow, MultipleOutputFileSendsFiveBlocks) {
  OpenLeftPedal(MakeRecord(ModeClick, {2}));
  // 01 05 followed by 61 zero bytes, again 63 in all.
  const std::string additional = "0105" + std::string(122, '0');
  WriteWholeFile(folder / "series.zvk", Bom + FileBody("09", "0A0A00020000000400000000000", additional));
  ReadIntoLeftPedal(
      Path("series.zvk"), [](QDialog& dialog) { Press(dialog, "buttonWriteToTredlix"); }, 1);
  // The setting goes first and its additional data follows in five blocks; the read back keeps the
  // same order.
  EXPECT_EQ(TakeSentCommandsBesidesPolls(),
            (std::vector<int>{WritePedalSetting, WriteAdditionalData, WriteAdditionalData, WriteAdditionalData,
                              WriteAdditionalData, WriteAdditionalData, ReadPedalSetting, ReadAdditionalData,
                              ReadAdditionalData, ReadAdditionalData, ReadAdditionalData, ReadAdditionalData}));
  PedalSetting expected = MakeRecord(ModeMultipleOutput, {0x0A, 0x0A, 0x00, 0x02, 0x00, 0x00, 0x00, 0x04});
  expected.AdditionalData[0] = 0x01;
  expected.AdditionalData[1] = 0x05;
  EXPECT_EQ(DeviceRecord(1), expected);
}

TEST_F(SettingsFileFlow, ModeElevenOpensOnTheKeyOutputDefaults) {
  OpenLeftPedal(MakeRecord(ModeClick, {2}));
  // 0B is mode 11. The file names Enter, yet the dialog comes up with the key a, so the file's key
  // bytes are not taken over for this mode.
  WriteWholeFile(folder / "eleven.zvk", Bom + FileBody("0B", "00280000000000000000000000"));
  ReadIntoLeftPedal(Path("eleven.zvk"), [](QDialog& dialog) {
    EXPECT_EQ(ControlOf<QTabWidget>(dialog, "tabcontrolOutputMode").currentIndex(), KeyOutputPage);
    auto& keys = ControlOf<QListWidget>(dialog, "KO_listboxKeys");
    EXPECT_EQ(keys.selectedItems().constFirst()->text(), QStringLiteral("(UsageID:4) a"));
    Press(dialog, "buttonCancel");
  });
}

TEST_F(SettingsFileFlow, CancelledFileLeavesTheDevicesSettingEverywhere) {
  const PedalSetting left = MakeRecord(ModeClick, {2}, 0x33);
  OpenLeftPedal(left);
  // Kept for comparison, since the description box has to read the same after the file is
  // cancelled.
  const QString description = Contents(1).toPlainText();
  // A kept dialog of this pedal, which the file's dialog replaces.
  prompts.PlayDialog([](QDialog& dialog) { Press(dialog, "buttonCancel"); });
  AdvancedButton(1).click();

  WriteWholeFile(folder / "enter.zvk", Bom + FileBody("00", "00280000000000000000000000"));
  ReadIntoLeftPedal(Path("enter.zvk"), [](QDialog& dialog) { Press(dialog, "buttonCancel"); });
  EXPECT_EQ(TakeSentCommandsBesidesPolls(), std::vector<int>{});
  EXPECT_EQ(State().Pedals.at(1).OutputMode, ModeClick);
  EXPECT_EQ(State().Pedals.at(1).CommonData, left.CommonData);
  EXPECT_EQ(Contents(1).toPlainText(), description);
  // The dialog opened for the file must not be kept, or the next click on the advanced button
  // would bring the file's values back.
  EXPECT_FALSE(State().AdvancedDialogKept.at(1));

  // The next advanced dialog starts from the device's setting again, without the file's message.
  prompts.PlayDialog([](QDialog& dialog) {
    EXPECT_EQ(ControlOf<QTabWidget>(dialog, "tabcontrolOutputMode").currentIndex(), ClickPage);
    Press(dialog, "buttonCancel");
  });
  // Only a dialog is queued for this click, as no message about a settings file belongs to it.
  AdvancedButton(1).click();
}

TEST_F(SettingsFileFlow, WriteFailingInTheMiddleResetsTheWindow) {
  OpenLeftPedal(MakeRecord(ModeClick, {2}));
  WriteWholeFile(folder / "series.zvk",
                 Bom + FileBody("09", "0A0A00020000000400000000000", "0105" + std::string(122, '0')));
  ReadIntoLeftPedal(
      Path("series.zvk"),
      [this](QDialog& dialog) {
        // The fault is set from inside the dialog and counts from the exchanges made so far. That
        // lets the write get under way before a read times out, whatever number of exchanges
        // opening the window took.
        bus->InjectFault(0, {.Stage = ExchangeStage::ReadWait,
                             .Outcome = IoStatus::TimedOut,
                             .FromExchange = bus->ExchangeCount(0) + 3});
        Press(dialog, "buttonWriteToTredlix");
      },
      1);
  // The settings-file message comes first, so the error is the last message, in the place where
  // success would be reported.
  EXPECT_EQ(prompts.MessageTexts().back(), expected::CommunicationError());
  ExpectNoDevice();
  EXPECT_EQ(DeviceList().count(), 0);
  EXPECT_FALSE(window->PollPaused());
}

// tredlixctl saves pedal 2, the window reads that file into pedal 3, and tredlixctl shows
// both pedals alike.
TEST_F(SettingsFileFlow, FileTravelsFromTheCommandLineToolToTheWindowAndBack) {
  const fs::path stateFile = folder / "device.json";
  SimulatedDeviceState device = DeviceWithPedals(3);
  // tredlixctl counts pedals from 1 and the settings from 0, so pedal 2 of the save command is
  // index 1 here.
  device.Settings.at(1) =
      MakeRecord(ModeWheelRotation, {0xFF, 0x00, 0x03, 0x27, 0x10, 0x00, 0x00, 0x05, 0x00, 0x03, 0x00, 0x01});
  ASSERT_EQ(testing::ProblemText(SaveSimulatorState(stateFile, {device})), "");
  std::ostringstream out;
  std::ostringstream err;
  ASSERT_EQ(RunTredlixctlOn(stateFile, {"save", "2", (folder / "left.zvk").string()}, out, err), 0) << err.str();

  OpenStateFile(stateFile);
  prompts.AnswerFile(Path("left.zvk"));
  prompts.PlayDialog([](QDialog& dialog) { Press(dialog, "buttonWriteToTredlix"); });
  // Two messages: the one about the settings file and the report of success.
  prompts.AnswerMessage();
  prompts.AnswerMessage();
  // Index 2 in the window is the pedal that tredlixctl shows as 3.
  Item("WritePedal2ToolStripMenuItem").trigger();
  // The window goes before tredlixctl opens the same state file again, so nothing below may use
  // it.
  window.reset();

  // Drops the output of the save command, which would otherwise be parsed along with that of show.
  out.str({});
  ASSERT_EQ(RunTredlixctlOn(stateFile, {"show"}, out, err), 0) << err.str();
  // Each pedal's heading starts a line; its description lines are indented.
  std::map<char, std::string> described;
  std::istringstream lines(out.str());
  char pedal = 0;
  for (std::string line; std::getline(lines, line);) {
    // Only the heading's first character is kept, as the key. The rest of the heading names the
    // pedal and would make two equal settings compare as different.
    if (!line.empty() && line[0] != ' ') {
      pedal = line[0];
    } else {
      described[pedal] += line + "\n";
    }
  }
  EXPECT_EQ(described['2'], described['3']) << out.str();
  // Looking up a missing pedal in the map gives an empty text, so the comparison above would also
  // hold if neither pedal were described. This check makes sure there is a real description.
  EXPECT_NE(described['3'].find("ホイール回転"), std::string::npos) << out.str();
}

}  // namespace
}  // namespace tredlix::testing
