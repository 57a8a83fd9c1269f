/*
 * Saves, restores and copies the settings of all pedals through the main window's menu and
 * compares the outcome with the files and device states. Where the command line tool takes part,
 * it works on a simulator state file that the window opens too, so each side can read what the
 * other saved. Each test queues the folder, the preview and the message answers before it triggers
 * the menu item, in the order the window asks for them. Writing goes through a preview that lists
 * only the pedals about to change.
 */
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "MainWindowFixture.h"
#include "RecordBuilder.h"
#include "ScratchFiles.h"
#include "SimulatorStateFiles.h"
#include "TredlixctlOnStateFile.h"
#include "settingsfile/SettingsFileWriter.h"

namespace tredlix::testing {
namespace {

namespace fs = std::filesystem;
using test::MakeRecord;

// Three settings that differ from one another, so that a pedal written to the wrong place shows in
// the comparison.
const PedalSetting Wheel =
    MakeRecord(ModeWheelRotation, {0xFF, 0x00, 0x03, 0x27, 0x10, 0x00, 0x00, 0x05, 0x00, 0x03, 0x00, 0x01});
const PedalSetting KeyA = MakeRecord(ModeKeyOutput, {0x00, 0x04});
const PedalSetting KeyB = MakeRecord(ModeKeyOutput, {0x02, 0x05});

class AllPedalsFlow : public MainWindowFixture {
 protected:
  // Taken afresh for each test, since several of them save files under the same names.
  void SetUp() override { folder = FreshTestFolder(); }

  QString Folder(const fs::path& name) const { return QString::fromStdU16String((folder / name).generic_u16string()); }

  int RunTredlixctl(const std::vector<std::string>& arguments, const fs::path& stateFile) {
    // Cleared first, so that a failed check prints the messages of this run alone.
    out.str({});
    err.str({});
    return RunTredlixctlOn(stateFile, arguments, out, err);
  }

  // The rows of the preview: pedal name, description now, description after.
  static std::vector<QString> PreviewPedals(QDialog& dialog) {
    auto& table = ControlOf<QTableWidget>(dialog, "tablePedalChanges");
    std::vector<QString> pedals;
    for (int row = 0; row < table.rowCount(); ++row) pedals.push_back(table.item(row, 0)->text());
    return pedals;
  }
  static void Press(QDialog& dialog, const char* button) { ControlOf<QPushButton>(dialog, button).click(); }

  // Writes the folder through the window, the preview showing `pedals` and then confirmed.
  void WriteFolder(const QString& chosen, std::vector<QString> pedals, int laterMessages = 1) {
    // `laterMessages` is how many message boxes follow the confirmed preview: one for the result,
    // two when a communication error is reported before it.
    prompts.AnswerFile(chosen);
    prompts.PlayDialog([pedals](QDialog& dialog) {
      EXPECT_EQ(PreviewPedals(dialog), pedals);
      Press(dialog, "buttonWriteChanges");
    });
    for (int message = 0; message < laterMessages; ++message) prompts.AnswerMessage();
    Item("WriteAllPedalsMenuItem").trigger();
  }

  fs::path folder;
  std::ostringstream out;
  std::ostringstream err;
};

// The file with its save time line taken out: the window saves at the clock's time.
std::string WithoutSaveTime(const fs::path& file) {
  std::string text = ReadWholeFile(file);
  std::size_t start = 0;
  // Each pass moves just behind a line break, so after three passes `start` is at the fourth line.
  // The text needs at least three "\r\n" for that.
  for (int line = 0; line < 3; ++line) start = text.find("\r\n", start) + 2;
  // Removes the line but keeps its break: "A\r\nB\r\nC\r\nT\r\nD" becomes "A\r\nB\r\nC\r\n\r\nD".
  return text.erase(start, text.find("\r\n", start) - start);
}

TEST_F(AllPedalsFlow, SavesTheFolderTredlixctlSavesAndRestoresFromIt) {
  const fs::path stateFile = folder / "device.json";
  SimulatedDeviceState device = DeviceWithPedals(3);
  // The left and right pedals get settings of their own, so that files saved under swapped names
  // would differ.
  device.Settings.at(1) = Wheel;
  device.Settings.at(2) = KeyB;
  WriteStateFile(stateFile, {device});

  OpenStateFile(stateFile);
  prompts.AnswerFile(Folder("window"));
  prompts.AnswerMessage();
  Item("SaveAllPedalsMenuItem").trigger();
  ASSERT_EQ(prompts.MessageTexts().size(), 1U);
  EXPECT_EQ(
      prompts.MessageTexts()[0],
      QStringLiteral("すべてのペダルの設定を %1 に保存しました。").arg(QDir::toNativeSeparators(Folder("window"))));
  // The window is closed before the tool works on the same state file, so that the two do not use
  // it at once.
  window.reset();

  ASSERT_EQ(RunTredlixctl({"backup", (folder / "cli").string()}, stateFile), 0) << err.str();
  // Both sides must agree on the names too: the number gives the pedal's position, followed by its
  // Japanese name.
  for (const fs::path file : {u8"1-中央ペダル.zvk", u8"2-左ペダル.zvk", u8"3-右ペダル.zvk"}) {
    EXPECT_EQ(WithoutSaveTime(folder / "window" / file), WithoutSaveTime(folder / "cli" / file));
  }

  const fs::path otherState = folder / "other.json";
  // Restoring starts from a device without these settings, so equality at the end means that they
  // came from the window's folder.
  WriteStateFile(otherState, {DeviceWithPedals(3)});
  ASSERT_EQ(RunTredlixctl({"restore", (folder / "window").string()}, otherState), 0) << err.str();
  const std::vector<SimulatedDeviceState> restored = ReadStateFile(otherState);
  ASSERT_EQ(restored.size(), 1U);
  EXPECT_EQ(restored[0].Settings, device.Settings);
}

TEST_F(AllPedalsFlow, AnEarlierSaveIsReplacedOnlyWhenTheUserAgrees) {
  OpenLeftPedal(KeyA);
  fs::create_directories(folder / "save");
  // Only the first of the three files exists, so the question has to name this one alone.
  std::ofstream(folder / "save" / u8"1-中央ペダル.zvk") << "earlier";
  prompts.AnswerFile(Folder("save"));
  prompts.AnswerMessage(PromptAnswer::Cancel);
  Item("SaveAllPedalsMenuItem").trigger();
  EXPECT_EQ(ReadWholeFile(folder / "save" / u8"1-中央ペダル.zvk"), "earlier");
  // Refusing stops the whole save: the files that would replace nothing are not written either.
  EXPECT_FALSE(fs::exists(folder / "save" / u8"2-左ペダル.zvk"));
  EXPECT_EQ(prompts.Recorded().back().Message.Text,
            QStringLiteral("このフォルダーには、前に保存したファイルがあります。\r\n%1\r\n置き換えてよろしいですか？")
                .arg(QDir::toNativeSeparators(Folder(u8"save/1-中央ペダル.zvk"))));

  // This round needs two answers, one to the question and one to the message after saving.
  prompts.AnswerFile(Folder("save"));
  prompts.AnswerMessage(PromptAnswer::Ok);
  prompts.AnswerMessage();
  Item("SaveAllPedalsMenuItem").trigger();
  EXPECT_NE(ReadWholeFile(folder / "save" / u8"1-中央ペダル.zvk"), "earlier");
  EXPECT_TRUE(fs::exists(folder / "save" / u8"2-左ペダル.zvk"));
}

TEST_F(AllPedalsFlow, WritesBackAFolderOfTredlixctlShowingOnlyThePedalsThatChange) {
  const fs::path stateFile = folder / "device.json";
  SimulatedDeviceState device = DeviceWithPedals(3);
  device.Settings.at(1) = Wheel;
  WriteStateFile(stateFile, {device});
  ASSERT_EQ(RunTredlixctl({"backup", (folder / "saved").string()}, stateFile), 0) << err.str();
  // After the backup only the left pedal is changed, so the preview must list that one and leave
  // out the two that already match.
  SimulatedDeviceState changed = device;
  changed.Settings.at(1) = KeyB;
  WriteStateFile(stateFile, {changed});

  OpenStateFile(stateFile);
  WriteFolder(Folder("saved"), {QStringLiteral("左ペダル")});
  EXPECT_EQ(prompts.MessageTexts().back(),
            QStringLiteral("ペダルの設定を書き込みました。\r\n左ペダル : 書き込みました。"));
  EXPECT_TRUE(Contents(1).toPlainText().contains(QStringLiteral("ホイール回転")))
      << Contents(1).toPlainText().toStdString();
  // The window is closed before the file is read; the device must then be back to what was backed
  // up.
  window.reset();
  EXPECT_EQ(ReadStateFile(stateFile).at(0).Settings, device.Settings);
}

TEST_F(AllPedalsFlow, RefusesAFolderWhoseFilesComeFromDifferentSaves) {
  OpenLeftPedal(KeyA);
  fs::create_directories(folder / "mixed");
  // The two files differ only in the save time, one day apart, so nothing else can be the ground
  // for the refusal. Binary mode keeps the line breaks as they are formatted on every platform.
  std::ofstream(folder / "mixed" / "1-a.zvk", std::ios::binary)
      << FormatSettingsFile(KeyB, "2.3.2", "2024/3/5 9:05:07");
  std::ofstream(folder / "mixed" / "2-b.zvk", std::ios::binary)
      << FormatSettingsFile(KeyB, "2.3.2", "2024/3/6 9:05:07");
  prompts.AnswerFile(Folder("mixed"));
  prompts.AnswerMessage();
  Item("WriteAllPedalsMenuItem").trigger();
  // No preview was queued: the one message must come instead of it, before anything is written.
  ASSERT_EQ(prompts.MessageTexts().size(), 1U);
  EXPECT_EQ(
      prompts.MessageTexts()[0],
      QStringLiteral("このフォルダーのファイルは、別々に保存されたものです。\r\n%1 (2024/3/5 9:05:07)\r\n%2 "
                     "(2024/3/6 9:05:07)\r\n何も書き込んでいません。")
          .arg(QDir::toNativeSeparators(Folder("mixed/1-a.zvk")), QDir::toNativeSeparators(Folder("mixed/2-b.zvk"))));
  EXPECT_TRUE(TakeSentCommandsBesidesPolls().empty());
}

// The left pedal stays the left one: a three-pedal device is centre, left, right; a two-pedal
// one right, left.
TEST_F(AllPedalsFlow, CopiesEachPedalToThePedalAtItsPlaceAndNamesThePedalTheTargetLacks) {
  SimulatedDeviceState source = DeviceWithPedals(3);
  source.Settings.at(0) = KeyA;
  source.Settings.at(1) = KeyB;
  source.Settings.at(2) = Wheel;
  // The source is the first device and the target the second, which has two pedals.
  Open({source, DeviceWithPedals(2)});
  ClickFind();
  SelectRow(0);
  EXPECT_TRUE(Item("CopyToAnotherFootSwitchMenuItem").isEnabled());

  prompts.PlayDialog([](QDialog& dialog) {
    auto& list = ControlOf<QListWidget>(dialog, "listTargetDevices");
    // The device copied from is not offered as its own target, which leaves No.2 as the one entry.
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(list.item(0)->text(), QStringLiteral("フットスイッチ No.2 （ペダル数 2）"));
    list.setCurrentRow(0);
    Press(dialog, "buttonCopyTargetOk");
  });
  prompts.PlayDialog([](QDialog& dialog) {
    // The rows follow the target's order, right then left, not the source's.
    EXPECT_EQ(PreviewPedals(dialog), (std::vector<QString>{QStringLiteral("右ペダル"), QStringLiteral("左ペダル")}));
    EXPECT_EQ(ControlOf<QLabel>(dialog, "labelPedalChangeNotes").text(),
              QStringLiteral("コピー先にない次のペダルは、コピーしません：中央ペダル"));
    Press(dialog, "buttonWriteChanges");
  });
  prompts.AnswerMessage();
  Item("CopyToAnotherFootSwitchMenuItem").trigger();
  EXPECT_EQ(
      prompts.MessageTexts().back(),
      QStringLiteral("ペダルの設定を書き込みました。\r\n右ペダル : 書き込みました。\r\n左ペダル : 書き込みました。\r\n"
                     "コピー先にない次のペダルは、コピーしません：中央ペダル"));
  // Pedals are matched by place, not by index: the source's right pedal, index 2, goes to the
  // target's index 0, while the left one is index 1 on both. KeyA of the centre pedal has nowhere
  // to go.
  EXPECT_EQ(bus->States().at(1).Settings.at(0), Wheel);
  EXPECT_EQ(bus->States().at(1).Settings.at(1), KeyB);
}

TEST_F(AllPedalsFlow, CancelOrAFailedExchangeStopsBetweenPedalsAndNamesWhatWasWritten) {
  const fs::path stateFile = folder / "device.json";
  SimulatedDeviceState saved = DeviceWithPedals(3);
  // Entries 3 and 4 keep their values; the device has three pedals, and only those get new
  // settings.
  saved.Settings = {KeyA, KeyB, Wheel, saved.Settings.at(3), saved.Settings.at(4)};
  WriteStateFile(stateFile, {saved});
  ASSERT_EQ(RunTredlixctl({"backup", (folder / "saved").string()}, stateFile), 0) << err.str();

  const std::vector<QString> allThree = {QStringLiteral("中央ペダル"), QStringLiteral("左ペダル"),
                                         QStringLiteral("右ペダル")};
  // A separate device with none of the three saved settings, so that the first preview lists every
  // pedal.
  Open({DeviceWithPedals(3)});
  ClickFind();
  // Cancelled with one step done: the centre pedal is already written and stays so, the other two
  // are left alone.
  prompts.CancelProgressAt(1);
  WriteFolder(Folder("saved"), allThree);
  EXPECT_EQ(prompts.MessageTexts().back(),
            QStringLiteral("書き込みを途中で取り消しました。\r\n中央ペダル : 書き込みました。\r\n左ペダル : "
                           "書き込んでいません。\r\n右ペダル : 書き込んでいません。"));
  EXPECT_EQ(prompts.Recorded().back().Message.Icon, PromptIcon::Warning);
  EXPECT_EQ(DeviceRecord(0), KeyA);
  EXPECT_NE(DeviceRecord(1), KeyB);

  // The messages of the cancelled run are dropped, so that the count below covers the second run
  // alone.
  prompts.ClearRecorded();
  prompts.WhileProgressAdvances([this](int done) {
    // The fault comes after the first pedal of this run, the left one, so it is the right one that
    // fails.
    if (done == 1) bus->InjectFault(0, {.Stage = ExchangeStage::ReadWait, .Outcome = IoStatus::TimedOut});
  });
  // The centre pedal already matches the folder since the cancelled run, so two rows remain.
  WriteFolder(Folder("saved"), {QStringLiteral("左ペダル"), QStringLiteral("右ペダル")}, 2);
  const std::vector<QString> messages = prompts.MessageTexts();
  ASSERT_EQ(messages.size(), 2U);
  EXPECT_EQ(messages[0],
            QStringLiteral("USB通信エラーが発生しました。\r\nフットスイッチの接続を確認し、[フットスイッチを見つける] "
                           "ボタンをクリックして下さい。"));
  EXPECT_EQ(messages[1], QStringLiteral("通信に失敗したので、書き込みを途中でやめました。\r\n左ペダル : "
                                        "書き込みました。\r\n右ペダル : 通信に失敗しました。"));
  // The failure undoes nothing: the left pedal keeps what was written before it.
  EXPECT_EQ(DeviceRecord(1), KeyB);
  ExpectNoDevice();
}

TEST_F(AllPedalsFlow, TryingOutSavesTheThreeTryOutPedals) {
  // No device is connected, so the pedals saved here can only be those of the try-out mode.
  Open({});
  Item("TryFunctionsToolStripMenuItem").trigger();
  EXPECT_TRUE(Item("SaveAllPedalsMenuItem").isEnabled());
  EXPECT_TRUE(Item("WriteAllPedalsMenuItem").isEnabled());
  // Saving and writing back work on the try-out pedals; copying to another foot switch is not
  // offered.
  EXPECT_FALSE(Item("CopyToAnotherFootSwitchMenuItem").isEnabled());
  prompts.AnswerFile(Folder("tryout"));
  prompts.AnswerMessage();
  Item("SaveAllPedalsMenuItem").trigger();
  std::vector<fs::path> names;
  for (const auto& entry : fs::directory_iterator(folder / "tryout")) names.push_back(entry.path().filename());
  // A directory is listed in no particular order, so the names are sorted before they are
  // compared.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<fs::path>{u8"1-中央ペダル.zvk", u8"2-左ペダル.zvk", u8"3-右ペダル.zvk"}));
}

}  // namespace
}  // namespace tredlix::testing
