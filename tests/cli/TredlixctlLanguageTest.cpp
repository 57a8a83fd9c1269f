// The built program speaks Japanese in the C locale and English in an English locale: its own
// texts, descriptions, pedal names and refusals.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <vector>

#include "RecordBuilder.h"
#include "TredlixctlFixture.h"

namespace tredlix::cli {
namespace {

using test::MakeRecord;
using testing::English;
using testing::ProgramResult;
using testing::TredlixctlTest;

// Pairs a stored record with the exact text it must give. The text is used twice, indented below a
// pedal's heading for `show` and unchanged as the whole output of `describe`, so it has to end
// with a newline.
struct ModeCase {
  PedalSetting record;
  std::string description;  // as `describe` prints it
};

// One record of each output mode.
std::vector<ModeCase> OneOfEachMode() {
  // The leading bytes are plain numbers: 0x0A is the hold time of 10 ms, 0x14 the interval of 20
  // ms and 0x03 the repeat count. The last three, 2, 4 and 5, become the first output, Left Shift
  // with a and b.
  PedalSetting multiple = MakeRecord(ModeMultipleOutput, {0x0A, 0x14, 0x00, 0x82, 0x00, 0x03, 0x02, 0x04, 0x05});
  // The second output comes from the additional data: 234 is printed as the press of the right
  // button. Without it the record would describe only one real output.
  multiple.AdditionalData[1] = 234;
  // Bytes that a case leaves out show in its text as the resting values: speed 0, acceleration
  // off, repeat until release. In the double click, 0x1E gives 30 ms and 0x32 gives 50 ms, while
  // the 1 between them stands for a second click held until release. The modifier double click has
  // 0 in that place, which reads as the same length as the first click.
  return {
      {MakeRecord(ModeKeyOutput, {0x01, 0x04}),
       "[Output mode] Key output\n"
       "[Key] a\n"
       "[Key description] Shift + this key: capital A\n"
       "[Modifiers] Left Ctrl\n"},
      {MakeRecord(ModeClick, {3}),
       "[Output mode] Click\n"
       "[Button] Left and right together\n"},
      {MakeRecord(ModeDoubleClick, {0x02, 0x1E, 0x01, 0x32}),
       "[Output mode] Double click\n"
       "[Button] Right\n"
       "[First click length] 30 ms\n"
       "[Second click length] Until the pedal is released\n"
       "[Interval between clicks] 50 ms\n"},
      {MakeRecord(ModeModifierClick, {0x02, 0x04}),
       "[Output mode] Modifier + click\n"
       "[Modifiers] Left Shift\n"
       "[Click] Middle button click\n"},
      {MakeRecord(ModeModifierDoubleClick, {0x10, 0x01, 0x99, 0x0F, 0x00, 0x14}),
       "[Output mode] Modifier + double click\n"
       "[Modifiers] Right Ctrl\n"
       "[Click] Left button double click\n"
       "[First click length] 15 ms\n"
       "[Second click length] Same as the first click\n"
       "[Interval between clicks] 20 ms\n"},
      {MakeRecord(ModeContinuousKeyOutput, {0x00, 0x28}),
       "[Output mode] Continuous key output\n"
       "[Key] Enter (Return)\n"
       "[Modifiers] None\n"
       "[Speed] 0 times per second\n"
       "[Acceleration] Off\n"
       "[Acceleration rate] 0\n"
       "[Repeat] Until the pedal is released\n"},
      {MakeRecord(ModePointerMove, {0x01, 0xFF}),
       "[Output mode] Pointer movement\n"
       "[Direction] Up right\n"
       "[Speed] 0 pixels per second\n"
       "[Acceleration] Off\n"
       "[Acceleration rate] 0\n"
       "[Repeat] Until the pedal is released\n"},
      {MakeRecord(ModeWheelRotation, {0xFF}),
       "[Output mode] Wheel rotation\n"
       "[Direction] Backward\n"
       "[Speed] 0 times per second\n"
       "[Acceleration] Off\n"
       "[Acceleration rate] 0\n"
       "[Repeat] Until the pedal is released\n"},
      {MakeRecord(ModeContinuousClick, {0x04}),
       "[Output mode] Continuous click\n"
       "[Button] Middle\n"
       "[Speed] 0 times per second\n"
       "[Acceleration] Off\n"
       "[Acceleration rate] 0\n"
       "[Repeat] Until the pedal is released\n"},
      {multiple,
       "[Output mode] Multiple output\n"
       "[Hold time] 10 ms\n"
       "[Interval] 20 ms\n"
       "[Number of outputs] 2\n"
       "[Repeat count] 3\n"
       "[Repeat unit] Sequence\n"
       "[Output 1] [Left Shift] + [a] + [b]\n"
       "[Output 2] [Press right button]\n"},
      {MakeRecord(ModeOutputAtChange, {0x03, 0x00, 0x04, 0x00, 233}),
       "[Output mode] Output on change\n"
       "[Output when pressed] The following\n"
       "[Key] a\n"
       "[Key description] Shift + this key: capital A\n"
       "[Output when released] The following\n"
       "[Click] Release left button\n"
       "[Click description] Ends a left click\n"},
  };
}

// The lines as `show` prints them under their pedal.
std::string Indented(const std::string& lines) {
  // Puts two spaces before the first character of each line, so "a\nb\n" becomes "  a\n  b\n".
  // Empty input stays empty.
  std::string text;
  bool lineStart = true;
  for (const char c : lines) {
    // The indent is added when a further character arrives, not when the newline is copied. A text
    // that ends in a newline therefore gets no stray spaces after it, which would break the search
    // in the output of `show`.
    if (lineStart) text += "  ";
    text += c;
    lineStart = c == '\n';
  }
  return text;
}

// Takes every mode along two paths: straight from the device through `show`, and from the device
// through `save` into a file that `describe` reads. A difference between the texts of the two
// commands fails here.
TEST_F(TredlixctlTest, ShowAndDescribeEachOutputModeInEnglish) {
  for (const ModeCase& c : OneOfEachMode()) {
    SimulatedDeviceState device;
    // Index 1 is pedal 2 on the command line, which counts from 1, and is printed as the left
    // pedal.
    device.Settings[1] = c.record;
    SetDevices(std::vector<SimulatedDeviceState>{device});
    const ProgramResult show = Run({"show"}, English);
    ASSERT_EQ(show.ExitCode, 0) << show.Err;
    // The heading is part of the searched text, so the description must stand directly below the
    // left pedal and cannot match by chance under another one.
    EXPECT_NE(show.Out.find("2 Left pedal\n" + Indented(c.description)), std::string::npos) << show.Out;

    const std::string file = (folder_ / "pedal.zvk").string();
    // Each round saves under the same name, so `save` has to replace the file of the round before.
    // It is an assertion because a stale or absent file would make the comparison below
    // meaningless.
    ASSERT_EQ(Run({"save", "2", file}, English).ExitCode, 0);
    EXPECT_EQ(Run({"describe", file}, English).Out, c.description);
  }
}

// A script reads the same document whatever its user's language: positions as fixed words, the
// texts for people in both languages.
TEST_F(TredlixctlTest, JsonIsTheSameInEveryLanguage) {
  // Five pedals bring out every position word of a larger device, and the device with one pedal
  // brings out the separate word "single".
  SimulatedDeviceState five;
  five.Pedals = 5;
  SimulatedDeviceState one;
  one.Pedals = 1;
  // The order matters: `show` without -d takes device 1, the one with five pedals, and "-d 2"
  // takes the one with a single pedal.
  SetDevices(std::vector<SimulatedDeviceState>{five, one});
  const std::string file = (folder_ / "pedal.zvk").string();
  // `describe --json` needs a settings file, so one is saved before the commands are compared.
  ASSERT_EQ(Run({"save", "1", file}).ExitCode, 0);
  const std::vector<std::vector<std::string>> commands = {
      {"list", "--json"}, {"show", "--json"}, {"show", "--json", "-d", "2"}, {"describe", "--json", file}};
  for (const auto& command : commands) {
    const ProgramResult japanese = Run(command);
    ASSERT_EQ(japanese.ExitCode, 0) << japanese.Err;
    // The two outputs are compared as text, so even a change in spacing or member order between
    // the languages would fail.
    EXPECT_EQ(Run(command, English).Out, japanese.Out) << command[0];
  }

  const nlohmann::json shown = nlohmann::json::parse(Run({"show", "--json"}).Out);
  std::vector<std::string> positions;
  for (const nlohmann::json& pedal : shown["pedals"]) positions.push_back(pedal["position"]);
  // The list follows the pedal numbers and not the places on the floor: the center pedal comes
  // first and the two far ones last.
  EXPECT_EQ(positions, (std::vector<std::string>{"center", "left", "right", "far-left", "far-right"}));
  EXPECT_EQ(nlohmann::json::parse(Run({"show", "--json", "-d", "2"}).Out)["pedals"][0]["position"], "single");
  const nlohmann::json& center = shown["pedals"][0];
  // The name is compared as parsed JSON, so it must have exactly these two members, in whatever
  // order they are written.
  EXPECT_EQ(center["name"], nlohmann::json::parse(R"({"en": "Center pedal", "ja": "中央ペダル"})"));
  // The description is a list of lines for each language. The first line is enough to show that
  // both languages are filled; the first pedal of an unchanged simulated device is a click.
  EXPECT_EQ(center["description"]["en"][0], "[Output mode] Click");
  EXPECT_EQ(center["description"]["ja"][0], "[設定されている機能] クリック");
}

// The device reports only version 1.0.0 and three pedals. The model name TX1 in the message is not
// in that data, so the program has to derive it from the version.
TEST_F(TredlixctlTest, RefusedFirstGenerationInEnglish) {
  SetDevices(R"([{"version": "1.0.0", "pedals": 3}])");
  const ProgramResult show = Run({"show"}, English);
  EXPECT_NE(show.Err.find("This foot switch, a TX1, is not supported."), std::string::npos) << show.Err;
}

// Three words of letters in a row, as an English sentence has them and no Japanese text does.
bool HasEnglishSentence(const std::string& text) {
  // Only the first word may have capitals, and single spaces must separate the words. "There is
  // no" matches, while "tredlixctl save PEDAL" and the padded columns of a table do not, so
  // command names and placeholders may stay in Japanese texts. The expression is static so that it
  // is built only once.
  static const std::regex words("[A-Za-z]+ [a-z]+ [a-z]+");
  return std::regex_search(text, words);
}

// The two texts are held to different standards: the Japanese one has to occur somewhere in the
// output, the English one has to equal all of it. A Japanese entry may thus quote just the start
// of a long help text.
struct LanguageCase {
  std::vector<std::string> arguments;
  int status;
  bool onStandardError;  // where the text goes; otherwise standard output
  std::string japanese;  // a part of the output in the C locale
  std::string english;   // the whole output in an English locale
};

// Runs each command line once in each language and expects the same exit status both times. The
// cases only print or are refused, so none changes the device or the folder for those after it.
TEST_F(TredlixctlTest, TheToolsOwnTextsFollowTheLanguage) {
  // A backup folder with the file of pedal 1 only.
  std::filesystem::create_directory(folder_ / "saved");
  // This one file serves two cases: `backup` refuses because it would replace it, and `restore`
  // refuses because pedals 2 and 3 have none. Its Japanese name appears in the English messages
  // too, since a file name is not translated.
  testing::WritePedalFile(folder_ / "saved" / "1-中央ペダル.zvk", PedalSetting{});
  // The arguments name "saved" without a path, which works because the program runs in the test's
  // folder. No devices are set here, so the 3 pedals and version 2.3.2 in the texts are those the
  // fixture provides.
  const LanguageCase cases[] = {
      {{"frobnicate"},
       2,
       true,
       "tredlixctl: コマンド「frobnicate」はありません。\n「tredlixctl --help」で使い方を表示できます。\n",
       "tredlixctl: unknown command 'frobnicate'\nTry 'tredlixctl --help'.\n"},
      {{"--help"},
       0,
       false,
       "使い方: tredlixctl [--help] [--version] COMMAND [ARGUMENTS]\n"
       "Tredlix USB フットスイッチの設定を読み出し、変更します。\n"
       "\n"
       "コマンド:\n"
       "  list       接続されているフットスイッチを一覧表示します\n",
       "Usage: tredlixctl [--help] [--version] COMMAND [ARGUMENTS]\n"
       "Reads and changes the settings of Tredlix USB foot switches.\n"
       "\n"
       "Commands:\n"
       "  list       list the connected foot switches\n"
       "  show       show the settings of every pedal of a device\n"
       "  describe   describe the settings in a settings file\n"
       "  save       save a pedal's settings to a settings file\n"
       "  load       write a settings file to a pedal\n"
       "  reset      restore the factory settings of a device\n"
       "  backup     save every pedal of a device into a folder\n"
       "  restore    write a folder made by backup back to a device\n"
       "  watch      print the pressed pedals as they change\n"
       "  udev-rule  print the udev rule for access to the device\n"
       "\n"
       "Run 'tredlixctl COMMAND --help' for the arguments of a command.\n"
       "\n"
       "Exit status: 0 success; 1 no device found, an unsupported device, failed USB communication,\n"
       "a pedal that does not hold what was written to it, or output that could not be written;\n"
       "2 wrong usage; 3 a settings file or backup folder that was rejected or could not be read\n"
       "or saved.\n"
       "\n"
       "Environment:\n"
       "  TREDLIX_LANGUAGE=ja|en  use Japanese (ja) or English (en), whatever the locale\n"
       "  TREDLIX_SIMULATOR=FILE  work with the simulated devices described in FILE\n"
       "  TREDLIX_DEBUG_LOG=1     append a debug log to Tredlix.log in the working folder\n"},
      {{"save", "--help"},
       0,
       false,
       "使い方: tredlixctl save PEDAL FILE [-d DEVICE]\n"
       "デバイスからペダル PEDAL（1 から数えます）を読み出し、その設定を\n"
       "FILE に保存します。\n"
       "\n"
       "オプション:\n"
       "  -d, --device DEVICE  「list」が表示する番号（既定は 1）、パスまたはシリアル番号でデバイスを指定します\n"
       "  -h, --help           このヘルプを表示します\n",
       "Usage: tredlixctl save PEDAL FILE [-d DEVICE]\n"
       "Reads pedal PEDAL (counted from 1) from the device and saves its settings as FILE.\n"
       "\n"
       "Options:\n"
       "  -d, --device DEVICE  the device by number (default 1), path or serial number, as 'list' shows them\n"
       "  -h, --help           show this help\n"},
      {{"save", "4", "four.zvk"},
       2,
       true,
       "ペダル 4 はありません。このデバイスのペダル数は 3 です。\n",
       "There is no pedal 4: the device has 3 pedals.\n"},
      {{"backup", "saved"},
       3,
       true,
       "saved/1-中央ペダル.zvk: バックアップのファイルが既にあります。置き換えるには --force を付けて下さい。\n"
       "何も書き込んでいません。\n",
       "saved/1-中央ペダル.zvk: a backup file is already there. Add --force to replace it.\nNothing was written.\n"},
      {{"restore", "saved"},
       3,
       true,
       "saved にペダル 2（左ペダル）のファイルがありません。\n"
       "saved にペダル 3（右ペダル）のファイルがありません。\n"
       "何も書き込んでいません。ファイルのあるペダルだけでも書き込むには、--partial を付けて下さい。\n",
       "Pedal 2 (Left pedal) has no file in saved.\n"
       "Pedal 3 (Right pedal) has no file in saved.\n"
       "Nothing was written. Add --partial to write the pedals that do have a file.\n"},
      {{"reset"},
       2,
       true,
       "確認なしでは工場出荷状態に戻しません。端末から実行するか、--yes を付けて下さい。\n",
       "The factory settings are restored only after confirmation. Run this on a terminal or add --yes.\n"},
      {{"list"},
       0,
       false,
       "デバイス  バージョン  ペダル数  パス         シリアル番号\n"
       "1         2.3.2       3         simulator:1  -\n",
       "DEVICE  VERSION  PEDALS  PATH         SERIAL\n"
       "1       2.3.2    3       simulator:1  -\n"},
  };
  for (const auto& c : cases) {
    // The leading colons are needed: inside this namespace a plain `testing` means the project's
    // own helpers and not GoogleTest.
    const std::string command = ::testing::PrintToString(c.arguments);
    const ProgramResult japanese = Run(c.arguments);
    const std::string& japaneseText = c.onStandardError ? japanese.Err : japanese.Out;
    EXPECT_EQ(japanese.ExitCode, c.status) << command;
    EXPECT_NE(japaneseText.find(c.japanese), std::string::npos) << command << "\n" << japaneseText;
    // Looks at the whole text and not only at the quoted part, so an untranslated sentence further
    // down a help text is found as well.
    EXPECT_FALSE(HasEnglishSentence(japaneseText)) << command << "\n" << japaneseText;

    const ProgramResult english = Run(c.arguments, English);
    EXPECT_EQ(english.ExitCode, c.status) << command;
    // Equality makes every line count: a command added to the help or a changed column width needs
    // a change in the table above.
    EXPECT_EQ(c.onStandardError ? english.Err : english.Out, c.english) << command;
  }
}

}  // namespace
}  // namespace tredlix::cli
