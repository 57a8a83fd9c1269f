// The built program against simulated devices kept in a state file.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "TredlixctlFixture.h"
#include "tredlix/BuildConfig.h"
#include "tredlix/UdevRule.h"

namespace tredlix::cli {
namespace {

namespace fs = std::filesystem;
using testing::CommunicationError;
using testing::English;
using testing::InterruptAfterFirstLine;
using testing::ProgramResult;
using testing::ReadWholeFile;
using testing::TredlixctlTest;

// What show prints for a three-pedal device with factory settings. Tests that never call
// SetDevices compare against it too, so the fixture has to start with such a device.
constexpr const char* FactoryShow =
    "1 中央ペダル\n"
    "  [設定されている機能] クリック\n"
    "  [ボタン] 左\n"
    "2 左ペダル\n"
    "  [設定されている機能] キー出力\n"
    "  [キー] Enter (Return)\n"
    "  [モディファイア] なし\n"
    "3 右ペダル\n"
    "  [設定されている機能] クリック\n"
    "  [ボタン] 右\n";

TEST_F(TredlixctlTest, ListGivesNumberVersionAndPedalCountPerDevice) {
  // With no "settings" given, the version and pedal count are enough to describe a device. The
  // PATH column numbers devices by their place in this array, starting at 1.
  SetDevices(
      R"([{"version": "2.3.2", "pedals": 3}, {"version": "2.1.0", "pedals": 5}, {"version": "1.0.4", "pedals": 2}])");
  const ProgramResult result = Run({"list"}, English);
  EXPECT_EQ(result.ExitCode, 0);
  EXPECT_EQ(result.Out,
            "DEVICE  VERSION  PEDALS  PATH         SERIAL\n"
            "1       2.3.2    3       simulator:1  -\n"
            "2       2.1.0    5       simulator:2  -\n"
            "3       1.0.4    2       simulator:3  -\n");
  EXPECT_EQ(result.Err, "");
}

TEST_F(TredlixctlTest, ShowGivesEachPedalsNameAndDescription) {
  // The second device carries the settings to decode. In mode 0 the first byte holds the modifiers
  // and the second the key, so 00 04 shows as no modifier and the key a. In mode 3 the leading 01
  // is left Ctrl, and the zeros after it add no button line.
  SetDevices(R"([{"version": "2.3.2", "pedals": 3}, {"version": "2.3.2", "pedals": 2,
      "settings": [{"mode": 0, "common": "00040000000000000000000000"}, {"mode": 3, "common": "01000000000000000000000000"}]}])");
  ProgramResult result = Run({"show"});
  EXPECT_EQ(result.ExitCode, 0);
  EXPECT_EQ(result.Out, FactoryShow);

  // A two-pedal device counts differently from a three-pedal one: its pedal 1 is the right one and
  // pedal 2 the left, while FactoryShow starts with the centre pedal.
  result = Run({"show", "-d", "2"});
  EXPECT_EQ(result.ExitCode, 0);
  EXPECT_EQ(result.Out,
            "1 右ペダル\n"
            "  [設定されている機能] キー出力\n"
            "  [キー] a\n"
            "  [キー説明] Shiftプラスこのキーで大文字 A\n"
            "  [モディファイア] なし\n"
            "2 左ペダル\n"
            "  [設定されている機能] モディファイア プラス クリック\n"
            "  [モディファイア] (左)Ctrl\n");
  EXPECT_EQ(result.Err, "");
}

TEST_F(TredlixctlTest, SavedFileDescribesThePedal) {
  // Only pedal 2 gets a setting; the empty object holds the place of pedal 1. In mode 6 the
  // leading FF 01 is read as signed steps, -1 and 1, which describe shows as left and down, and
  // the later 0A as 10 dots per second.
  SetDevices(
      R"([{"version": "2.1.0", "pedals": 2, "settings": [{}, {"mode": 6, "common": "FF0100000000000000000A0000"}]}])");
  const fs::path file = folder_ / "left.zvk";
  const ProgramResult save = Run({"save", "2", file.string()});
  // ASSERT stops the test here, since everything after it reads the file that save should have
  // written.
  ASSERT_EQ(save.ExitCode, 0) << save.Err;
  EXPECT_EQ(save.Out, "");
  const std::string saved = ReadWholeFile(file);
  // rfind with position 0 can match only at the start, so a result of 0 means the file begins with
  // this text. The literal is split after the byte order mark because D is a hex digit and would
  // otherwise be read as part of \xBF.
  EXPECT_EQ(saved.rfind("\xEF\xBB\xBF"
                        "Don't edit this file.\r\n",
                        0),
            0u);
  // The version comes from the device, the mode is written as two hex digits and the data as 13
  // bytes in uppercase hex. The line breaks in the pattern ensure that whole lines match, in this
  // order.
  EXPECT_NE(saved.find("\r\nFV\r\n2.1.0\r\nOM\r\n06\r\nCD\r\nFF0100000000000000000A0000\r\n"), std::string::npos);

  const ProgramResult describe = Run({"describe", file.string()});
  EXPECT_EQ(describe.ExitCode, 0);
  EXPECT_EQ(describe.Out,
            "[設定されている機能] マウスポインタ移動\n"
            "[移動方向] 左下\n"
            "[速度] 10 ドット/秒\n"
            "[加速] なし\n"
            "[加速指標] 0\n"
            "[繰り返し] ペダルを離すまで\n");
  EXPECT_EQ(describe.Err, "");
}

TEST_F(TredlixctlTest, LoadedSettingStaysOnTheDevice) {
  PedalSetting rightClick;
  rightClick.OutputMode = ModeClick;
  // In click mode 2 is the right button. Pedal 1 has the left button from the factory, so the
  // change is visible in show.
  rightClick.CommonData[0] = 2;
  const ProgramResult load = Run({"load", "1", testing::WritePedalFile(folder_ / "right.zvk", rightClick).string()});
  ASSERT_EQ(load.ExitCode, 0) << load.Err;
  EXPECT_EQ(load.Out, "[設定されている機能] クリック\n[ボタン] 右\n");

  // This is a separate run of the program, so it sees the new setting only if load wrote it to the
  // state file.
  const ProgramResult show = Run({"show"});
  EXPECT_EQ(show.ExitCode, 0);
  // The comparison stops before pedal 2. If that heading were missing, find would give npos,
  // substr would return the whole output and the check would fail.
  EXPECT_EQ(show.Out.substr(0, show.Out.find("2 左ペダル")),
            "1 中央ペダル\n"
            "  [設定されている機能] クリック\n"
            "  [ボタン] 右\n");
}

TEST_F(TredlixctlTest, ResetNeedsYesWithoutATerminal) {
  // Pedal 1 starts with something other than the factory setting; otherwise show could not tell a
  // refused reset from one that was carried out.
  SetDevices(
      R"([{"version": "2.3.2", "pedals": 3, "settings": [{"mode": 2, "common": "040A010A000000000000000000"}]}])");
  const ProgramResult refused = Run({"reset"});
  EXPECT_EQ(refused.ExitCode, 2);
  EXPECT_EQ(refused.Err, "確認なしでは工場出荷状態に戻しません。端末から実行するか、--yes を付けて下さい。\n");
  // The exit status alone would not reveal a reset that changed the device before refusing, so the
  // settings are read back.
  EXPECT_NE(Run({"show"}).Out, FactoryShow);

  const ProgramResult reset = Run({"reset", "--yes"});
  EXPECT_EQ(reset.ExitCode, 0) << reset.Err;
  EXPECT_EQ(reset.Out, "工場出荷状態に戻しました。\n");
  EXPECT_EQ(Run({"show"}).Out, FactoryShow);
}

TEST_F(TredlixctlTest, UnresponsiveDeviceEndsWithTheCommunicationError) {
  SetDevices(R"([{"version": "2.3.2", "pedals": 3, "unresponsive": true}])");
  // Every command here has to talk to the device. reset gets --yes because without it the run
  // would end with status 2 at the confirmation.
  const std::vector<std::vector<std::string>> commands = {
      {"list"}, {"show"}, {"save", "1", (folder_ / "x.zvk").string()}, {"reset", "--yes"}, {"watch"}};
  for (const auto& command : commands) {
    const ProgramResult result = Run(command, English);
    EXPECT_EQ(result.ExitCode, 1) << command[0];
    // No partial output is allowed: list, for example, must not print its heading before the
    // device has answered.
    EXPECT_EQ(result.Out, "") << command[0];
    EXPECT_EQ(result.Err, CommunicationError) << command[0];
  }
  // A failed save must not leave a file behind, not even an empty one.
  EXPECT_FALSE(fs::exists(folder_ / "x.zvk"));
}

// One pedal file that describe and load must both refuse; message is what follows the file's path
// on stderr.
struct RejectedFileCase {
  const char* name;
  const char* content;  // null: the file does not exist
  const char* message;
};

TEST_F(TredlixctlTest, RejectedFilesEndWithTheirMessage) {
  // The cases fail at different stages: no CD item, TX1 where TX2 is needed, lowercase hex, no
  // file at all, and a mode out of range. 0B and FF are well-formed hex, so they get as far as the
  // range check and are reported as 11 and 255, above the highest mode, 10.
  const RejectedFileCase cases[] = {
      {"missing.zvk", "WD\r\nTX2\r\nOM\r\n00\r\n", " には必要な項目がありません。"},
      {"tx1.zvk", "WD\r\nTX1\r\nOM\r\n00\r\nCD\r\n00000000000000000000000000\r\n",
       " は、このフットスイッチの設定には使えません。"},
      {"lower.zvk", "WD\r\nTX2\r\nOM\r\n0a\r\nCD\r\n00000000000000000000000000\r\n",
       " には正しくないデータが含まれています。"},
      {"absent.zvk", nullptr, ": No such file or directory"},
      {"eleven.zvk", "WD\r\nTX2\r\nOM\r\n0B\r\nCD\r\n00000000000000000000000000\r\n",
       ": 出力モード 11 はペダルに書き込めません（書き込めるのはモード 0 から 10 までです）。"},
      {"ff.zvk", "WD\r\nTX2\r\nOM\r\nFF\r\nCD\r\n00000000000000000000000000\r\n",
       ": 出力モード 255 はペダルに書き込めません（書き込めるのはモード 0 から 10 までです）。"},
  };
  for (const auto& c : cases) {
    const fs::path file = folder_ / c.name;
    // Binary mode keeps the \r\n as written; in text mode Windows would turn it into \r\r\n.
    if (c.content) std::ofstream(file, std::ios::binary) << c.content;
    // describe writes nothing to a pedal, yet it must refuse the same files with the same words as
    // load.
    for (const auto& command :
         {std::vector<std::string>{"describe", file.string()}, std::vector<std::string>{"load", "1", file.string()}}) {
      const ProgramResult result = Run(command);
      EXPECT_EQ(result.ExitCode, 3) << c.name << " " << command[0];
      EXPECT_EQ(result.Out, "") << c.name;
      EXPECT_EQ(result.Err, file.string() + c.message + "\n") << c.name;
    }
  }
  // After all the refused loads the device must still have its factory settings.
  EXPECT_EQ(Run({"show"}).Out, FactoryShow);
}

TEST_F(TredlixctlTest, WrongUsageEndsWithStatusTwo) {
  // In order: no command, an unknown one, a missing file argument, an empty device name, a surplus
  // argument, and pedal 0, although pedals count from 1. The last case ends with status 2, not the
  // 3 of an unreadable file, so the pedal number is judged before a.zvk matters.
  const std::vector<std::vector<std::string>> commands = {
      {}, {"frobnicate"}, {"save", "1"}, {"show", "-d", ""}, {"list", "extra"}, {"load", "0", "a.zvk"}};
  for (const auto& command : commands) {
    const ProgramResult result = Run(command, English);
    EXPECT_EQ(result.ExitCode, 2) << ::testing::PrintToString(command);
    EXPECT_EQ(result.Out, "");
    EXPECT_EQ(result.Err.rfind("tredlixctl: ", 0), 0u) << result.Err;
    EXPECT_TRUE(result.Err.ends_with("\nTry 'tredlixctl --help'.\n")) << result.Err;
  }
}

TEST_F(TredlixctlTest, HelpAndVersion) {
  // Sets the language for the later Run calls, which pass none themselves; the default is
  // Japanese.
  locale_ = English;
  const ProgramResult version = Run({"--version"});
  EXPECT_EQ(version.ExitCode, 0);
  EXPECT_EQ(version.Out, "tredlixctl " + std::string(build::ProgramVersion) + "\n");

  const ProgramResult help = Run({"--help"});
  EXPECT_EQ(help.ExitCode, 0);
  for (const char* command :
       {"list", "show", "describe", "save", "load", "reset", "backup", "restore", "watch", "udev-rule"}) {
    // The line break, two spaces and trailing space match only an entry in the command list, not
    // the same word inside a sentence.
    EXPECT_NE(help.Out.find(std::string("\n  ") + command + " "), std::string::npos) << command;
    const ProgramResult commandHelp = Run({command, "--help"});
    EXPECT_EQ(commandHelp.ExitCode, 0) << command;
    EXPECT_EQ(commandHelp.Out.rfind(std::string("Usage: tredlixctl ") + command, 0), 0u) << commandHelp.Out;
  }
}

TEST_F(TredlixctlTest, UdevRuleIsTheGeneratedRuleBehindACommentSayingWhereItGoes) {
  const ProgramResult result = Run({"udev-rule"}, English);
  EXPECT_EQ(result.ExitCode, 0);
  std::string out = result.Out;
  // Other systems get one extra line in front. It is checked and then cut off, so that the checks
  // below apply to the same text everywhere. Without any line break, npos + 1 wraps to 0, the note
  // is empty and the comparison fails.
  if (!build::RunsOnLinux) {
    const std::string note = out.substr(0, out.find('\n') + 1);
    EXPECT_EQ(note,
              "# udev rules are for Linux: there, this rule lets the user at the seat use the foot switch. This "
              "system needs none.\n");
    out.erase(0, note.size());
  }
  const std::string firstLine = out.substr(0, out.find('\n') + 1);
  EXPECT_EQ(firstLine.rfind("# ", 0), 0u);
  EXPECT_NE(firstLine.find("/etc/udev/rules.d/" + std::string(build::UdevRuleFileName)), std::string::npos);
  // In English the rest is the installed file, word for word.
  EXPECT_EQ(out.substr(firstLine.size()), std::string(build::UdevRuleComment) + std::string(build::UdevRuleLines));
  // The comparison above uses the program's own constants and would follow any change to them.
  // This literal pins the tag by which the logged-in user at the seat gets access to the device.
  EXPECT_NE(out.find("TAG+=\"uaccess\""), std::string::npos);
}

TEST_F(TredlixctlTest, UdevRuleCommentsAreInTheUsersLanguage) {
  const std::string out = Run({"udev-rule"}).Out;
  // Only the comments are translated. The rule lines at the end must stay identical in every
  // language, because udev reads them.
  EXPECT_EQ(out.find(build::UdevRuleComment), std::string::npos) << out;
  EXPECT_NE(out.find("# Tredlix USB フットスイッチ: "), std::string::npos) << out;
  EXPECT_TRUE(out.ends_with(build::UdevRuleLines)) << out;
}

// Linux only: Windows sends Ctrl+C to a whole console, not to one program started by a test.
#ifndef _WIN32
TEST_F(TredlixctlTest, WatchPrintsThePressedPedalsUntilInterrupted) {
  // Pedal 2 is held down from the start, so watch has a line to print at once, and the interrupt
  // can follow it.
  SetDevices(R"([{"version": "2.3.2", "pedals": 3, "pressed": 2}])");
  // This helper is not the fixture's Run, so it has to be given the state file and the folder
  // explicitly.
  const ProgramResult result =
      InterruptAfterFirstLine({"watch"}, {{"TREDLIX_SIMULATOR", stateFile_.string()}}, folder_);
  EXPECT_EQ(result.Out, "左ペダル\n");
  // Being interrupted is the normal way to end watch, so it counts as success.
  EXPECT_EQ(result.ExitCode, 0);
  EXPECT_EQ(result.Err, "");
}
#endif

// Without a simulator the real HID library answers; no machine that runs the tests has a pedal.
TEST_F(TredlixctlTest, WithoutASimulatorTheHidLibrarySaysThatNoPedalIsThere) {
  locale_ = English;
  // A path given with -d that does not exist must lead to the same message as a search that finds
  // nothing.
  const std::vector<std::vector<std::string>> commands = {
      {"list"}, {"show"}, {"show", "-d", "/dev/hidraw-that-is-not-there"}, {"reset", "--yes"}};
  for (const auto& command : commands) {
    const ProgramResult result = Run(command, {{"TREDLIX_SIMULATOR", ""}});
    // Wine's cfgmgr32 lacks calls that hidapi's Windows backend looks up when it starts.
    if (result.Err.starts_with("The HID library could not be initialized: ")) {
      // Skipping returns from the whole test, so the remaining commands are not tried either.
      GTEST_SKIP() << "the HID library does not start here: " << result.Err;
    }
    EXPECT_EQ(result.ExitCode, 1) << command[0];
    EXPECT_EQ(result.Out, "") << command[0];
    EXPECT_EQ(result.Err, "No Tredlix foot switch was found. Connect one and try again.\n") << command[0];
  }
}

TEST_F(TredlixctlTest, DebugLogOnlyWhenAskedFor) {
  // This run has to come first: once the second run has written the log, its absence could no
  // longer be checked.
  EXPECT_EQ(Run({"list"}).ExitCode, 0);
  EXPECT_FALSE(fs::exists(folder_ / "Tredlix.log"));

  EXPECT_EQ(Run({"list"}, {{"TREDLIX_DEBUG_LOG", "1"}}).ExitCode, 0);
  EXPECT_NE(ReadWholeFile(folder_ / "Tredlix.log").find("DeviceIDFromRegistry = "), std::string::npos);
}

// Linux only: the faults are set up between fork and exec (/dev/full, a pipe, a closed descriptor),
// and the names below hold control characters, which Windows file names cannot.
#ifndef _WIN32
void OutputToFullDisk() {
  // /dev/full opens normally, but each write to it fails with "no space left on device".
  const int full = open("/dev/full", O_WRONLY);
  // _exit ends the child without running the exit handlers or flushing the buffers copied from the
  // test process. Status 126 differs from the expected 1, so a failed setup cannot pass for the
  // result under test.
  if (full < 0 || dup2(full, STDOUT_FILENO) < 0) _exit(126);
}

void OutputToAPipeNobodyReads() {
  int ends[2];
  // With the read end closed, a write raises SIGPIPE or fails with EPIPE. The program has to
  // survive the signal to print its message and exit with 1.
  if (pipe(ends) != 0 || close(ends[0]) != 0 || dup2(ends[1], STDOUT_FILENO) < 0) _exit(126);
}

// With descriptor 1 free, the next file the program opens could receive that number, and output
// meant for stdout would land in that file.
void OutputClosed() { close(STDOUT_FILENO); }

// A way to lose standard output, with the function that sets it up in the child process.
struct LostOutputCase {
  const char* name;
  void (*setup)();
};

TEST_F(TredlixctlTest, OutputThatCannotBeWrittenIsAFailure) {
  locale_ = English;
  // The pressed pedal gives watch something to print; without it, watch would not run into the
  // failing output.
  SetDevices(R"([{"version": "2.3.2", "pedals": 3, "pressed": 1}])");
  const std::string file = testing::WritePedalFile(folder_ / "a.zvk", PedalSetting{}).string();
  const LostOutputCase faults[] = {
      {"full disk", OutputToFullDisk}, {"closed pipe", OutputToAPipeNobodyReads}, {"closed", OutputClosed}};
  const std::vector<std::vector<std::string>> commands = {{"list"},   {"show"},      {"describe", file},  {"udev-rule"},
                                                          {"--help"}, {"--version"}, {"load", "1", file}, {"watch"}};
  for (const auto& fault : faults) {
    for (const auto& command : commands) {
      const ProgramResult result = Run(command, {}, fault.setup);
      EXPECT_EQ(result.ExitCode, 1) << fault.name << " " << command[0];
      EXPECT_EQ(result.Err, "tredlixctl: the output could not be written.\n") << fault.name << " " << command[0];
    }
    // What went nowhere did not go into a file the program opened either.
    EXPECT_EQ(Devices().size(), 1u) << fault.name;
  }
}

// A command whose error message repeats text from outside, with the complete stderr expected for
// it.
struct EchoCase {
  const char* name;
  std::vector<std::string> command;
  std::string stateFile;  // the devices' file, if this case needs one of its own
  std::string err;
};

TEST_F(TredlixctlTest, ControlCharactersFromOutsideAreEchoedEscaped) {
  locale_ = English;
  // ESC [31m would turn a terminal's text red, and 7F is the delete character. Both must appear as
  // \x and two uppercase hex digits, while the printable characters around them stay as they are.
  const fs::path red = folder_ / "\x1b[31mred\x7f.zvk";
  const std::string shownRed = folder_.string() + "/\\x1B[31mred\\x7F.zvk";
  // Characters beyond ASCII are escaped byte by byte: U+202E, which reverses the text after it,
  // becomes \xE2\x80\xAE. C2 9B is U+009B, a one-character form of ESC [. Its literal is split
  // because the 2 that follows is a hex digit and would be taken into the escape.
  const EchoCase cases[] = {
      {"missing file", {"describe", red.string()}, "", shownRed + ": No such file or directory\n"},
      {"file in a missing folder",
       {"save", "1", (folder_ / "\t" / "a.zvk").string()},
       "",
       folder_.string() + "/\\x09/a.zvk: No such file or directory\n"},
      {"state file key",
       {"list"},
       R"({"devices": [{"\u001b]0;title\u0007": 1}]})",
       "Simulator state file '" + stateFile_.string() + "': devices[0]: unknown field \"\\x1B]0;title\\x07\"\n"},
      {"text turned around",
       {"describe", (folder_ / "\u202Eevil.zvk").string()},
       "",
       folder_.string() + "/\\xE2\\x80\\xAEevil.zvk: No such file or directory\n"},
      {"isolate",
       {"describe", (folder_ / "a\u2067b.zvk").string()},
       "",
       folder_.string() + "/a\\xE2\\x81\\xA7b.zvk: No such file or directory\n"},
      {"command",
       {"\xc2\x9b"
        "2J"},
       "",
       "tredlixctl: unknown command '\\xC2\\x9B2J'\nTry 'tredlixctl --help'.\n"},
  };
  for (const auto& c : cases) {
    // The replaced state file stays in place for the cases after this one. They get by with
    // describe and an unknown command; a case that needs a working device belongs before it, as
    // save does.
    if (!c.stateFile.empty()) std::ofstream(stateFile_) << c.stateFile;
    const ProgramResult result = Run(c.command);
    EXPECT_EQ(result.Err, c.err) << c.name;
  }
}

#endif

}  // namespace
}  // namespace tredlix::cli
