// The commands run in-process against simulated devices, with scripted input.
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "SimulatorStateFiles.h"
#include "TestFiles.h"
#include "cli/ExitStatus.h"
#include "cli/Tredlixctl.h"
#include "device/DeviceBackend.h"
#include "device/DeviceProtocol.h"
#include "device/SimulatorBus.h"
#include "device/SimulatorStateFile.h"
#include "model/NormalizeSetting.h"

namespace tredlix::cli {
namespace {

namespace fs = std::filesystem;

// tm_year counts from 1900 and tm_mon from 0, so this is 5 March 2024, 9:05:07, the time a saved
// file must show.
std::tm FixedTime() {
  std::tm time{};
  time.tm_year = 2024 - 1900;
  time.tm_mon = 2;
  time.tm_mday = 5;
  time.tm_hour = 9;
  time.tm_min = 5;
  time.tm_sec = 7;
  return time;
}

// Each test puts devices into a state file, runs a command line through Run, then looks at the
// exit status, the captured streams and the state file read again. Because the devices live in a
// file, changes made by one Run are there for the next.
class CliCommandsTest : public ::testing::Test {
 protected:
  // A fresh folder for each test keeps state and setting files from leaking between them.
  void SetUp() override {
    folder_ = testing::FreshTestFolder();
    stateFile_ = folder_ / "devices.json";
  }

  void SetDevices(const std::vector<SimulatedDeviceState>& devices) {
    tredlix::testing::WriteStateFile(stateFile_, devices);
  }

  std::vector<SimulatedDeviceState> Devices() const { return tredlix::testing::ReadStateFile(stateFile_); }

  // Output is emptied first, so the streams hold only the latest command's text. Input, the poll
  // count and the count of opened backends carry over between calls.
  int Run(const std::vector<std::string>& arguments) {
    out_.str("");
    err_.str("");
    CliEnvironment env{
        .In = in_,
        .Out = out_,
        .Err = err_,
        .InputIsTerminal = terminal_,
        .UiLanguage = language_,
        .Log = DebugLog(false),
        .OpenBackend =
            [this](const DebugLog& log) {
              // Counted before the backend is chosen, so 0 proves that a command gave up without
              // trying to reach a device.
              ++backendsOpened_;
              // A test may supply its own backend; otherwise the simulator works on the state
              // file.
              return backend_ ? backend_(log) : OpenSimulatorBackend(stateFile_, log);
            },
        .KeepWatching = [this] { return polls_-- > 0; },
        .LocalTime = FixedTime,
    };
    return RunTredlixctl(arguments, env);
  }

  fs::path folder_;
  fs::path stateFile_;
  std::istringstream in_;
  std::ostringstream out_;
  std::ostringstream err_;
  bool terminal_ = false;
  // English for the tests of what the commands do that check their English texts.
  Language language_ = Language::English;
  // Counts down once per question whether to keep watching: 3 allows three rounds. The refusing
  // call leaves it at -1, so a second watch needs a new value.
  int polls_ = 1;
  int backendsOpened_ = 0;
  std::function<DeviceBackendResult(const DebugLog&)> backend_;
};

// The first pedal is moved away from its factory setting so that a reset leaves a visible trace.
SimulatedDeviceState ChangedDevice() {
  SimulatedDeviceState device;
  device.Settings[0].OutputMode = ModeKeyOutput;
  device.Settings[0].CommonData = {0x02, 0x04};
  return device;
}

struct ConfirmationCase {
  const char* answer;
  bool resets;
};

// An empty answer means the input ended at once, which counts as no, as does "yess". Declining is
// still a success, with nothing printed to standard output.
TEST_F(CliCommandsTest, ResetOnATerminalAsksFirst) {
  const ConfirmationCase cases[] = {{"n\n", false}, {"", false}, {"yess\n", false}, {"y\n", true}, {"yes\n", true}};
  for (const auto& c : cases) {
    SetDevices({ChangedDevice()});
    terminal_ = true;
    // A read that hit the end leaves the stream's end and fail flags set, and str() does not reset
    // them. Without clear() the next answer could not be read.
    in_.clear();
    in_.str(c.answer);

    EXPECT_EQ(Run({"reset"}), ExitSuccess) << c.answer;
    EXPECT_NE(err_.str().find("Restore the factory settings of every pedal of device 1? [y/N] "), std::string::npos);
    EXPECT_EQ(Devices()[0].Settings[0] == FactoryPedalSetting(0), c.resets) << c.answer;
    EXPECT_EQ(out_.str(), c.resets ? "The factory settings were restored.\n" : "") << c.answer;
  }
}

// Without a terminal there is nobody to ask, so the refusal must come before any backend is
// opened.
TEST_F(CliCommandsTest, ResetWithoutTerminalNeedsYesAndTouchesNoDevice) {
  SetDevices({ChangedDevice()});
  EXPECT_EQ(Run({"reset"}), ExitUsage);
  EXPECT_EQ(backendsOpened_, 0);
  EXPECT_EQ(Devices()[0], ChangedDevice());

  EXPECT_EQ(Run({"reset", "--yes"}), ExitSuccess);
  EXPECT_EQ(Devices()[0].Settings[0], FactoryPedalSetting(0));
}

// Pedal 2 on the command line is Settings[1]. The file must carry the device's own version, 2.1.0,
// rather than the default.
TEST_F(CliCommandsTest, SaveTakesThePedalAndVersionFromTheDevice) {
  SimulatedDeviceState device;
  device.VersionMinor = 1;
  device.VersionRevision = 0;
  device.Settings[1].OutputMode = ModeMultipleOutput;
  // Eight bytes are given; the rest stay zero and appear in the file as the ten trailing zero
  // digits after "0004".
  device.Settings[1].CommonData = {0x64, 0x32, 0x00, 0x82, 0x00, 0x03, 0x00, 0x04};
  device.Settings[1].AdditionalData.fill(0x3C);
  SetDevices({device});

  const fs::path target = folder_ / "left.zvk";
  ASSERT_EQ(Run({"save", "2", target.string()}), ExitSuccess) << err_.str();
  // Compared byte for byte, including the UTF-8 byte order mark and the CRLF line ends.
  EXPECT_EQ(testing::ReadWholeFile(target),
            "\xEF\xBB\xBF"
            "Don't edit this file.\r\n"
            "\r\n"
            "Year/Month/Date Time\r\n"
            "2024/3/5 9:05:07\r\n"
            "WD\r\n"
            "TX2\r\n"
            "FV\r\n"
            "2.1.0\r\n"
            "OM\r\n"
            "09\r\n"
            "CD\r\n"
            "64320082000300040000000000\r\n"
            "AD\r\n"
            "3C3C3C3C3C3C3C3C3C3C3C3C3C3C3C3C3C3C3C3C3C3C3C3C3C3C3C3C3C3C3C3C"
            "3C3C3C3C3C3C3C3C3C3C3C3C3C3C3C3C3C3C3C3C3C3C3C3C3C3C3C3C3C3C3C\r\n");
  EXPECT_EQ(out_.str(), "");
}

// The parent folder does not exist, so the file cannot be created. The expected reason comes from
// the standard library because its wording differs by platform.
TEST_F(CliCommandsTest, SaveFailureNamesTheFileAndTheReason) {
  SetDevices({SimulatedDeviceState{}});
  const fs::path target = folder_ / "missing" / "a.zvk";
  EXPECT_EQ(Run({"save", "1", target.string()}), ExitFileFailure);
  EXPECT_EQ(err_.str(),
            target.string() + ": " + std::make_error_code(std::errc::no_such_file_or_directory).message() + "\n");
}

TEST_F(CliCommandsTest, PedalNumberMustExistOnTheDevice) {
  SetDevices({SimulatedDeviceState{}});  // three pedals
  const fs::path target = folder_ / "four.zvk";
  EXPECT_EQ(Run({"save", "4", target.string()}), ExitUsage);
  EXPECT_EQ(err_.str(), "There is no pedal 4: the device has 3 pedals.\n");
  // The pedal must be checked before the target is created, or a refused save would leave a stray
  // file.
  EXPECT_FALSE(fs::exists(target));

  PedalSetting pedal;
  EXPECT_EQ(Run({"load", "4", testing::WritePedalFile(folder_ / "a.zvk", pedal).string()}), ExitUsage);
  // The state keeps a setting for index 3 even though the device has three pedals, so a stray
  // write to it would show here.
  EXPECT_EQ(Devices()[0].Settings[3], FactoryPedalSetting(3));
}

// Loading adjusts the setting before writing, so the device ends up with the normalised form and
// not the bytes in the file.
TEST_F(CliCommandsTest, LoadWritesTheSettingAsTheAdvancedDialogWouldConfirmIt) {
  language_ = Language::Japanese;
  SetDevices({SimulatedDeviceState{}});
  PedalSetting fromFile;
  fromFile.OutputMode = ModeMultipleOutput;
  fromFile.CommonData = {0x64, 0x32, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0x04};  // no outputs: not valid as it stands
  fromFile.AdditionalData.fill(0xEE);
  PedalSetting confirmed = fromFile;
  ASSERT_TRUE(NormalizeAsConfirmed(confirmed));
  // Makes sure normalising changes this input; otherwise the test would pass even if load wrote
  // the file's bytes as they are.
  ASSERT_NE(confirmed, fromFile);

  const fs::path file = testing::WritePedalFile(folder_ / "multi.zvk", fromFile);
  ASSERT_EQ(Run({"load", "3", file.string()}), ExitSuccess) << err_.str();
  EXPECT_EQ(Devices()[0].Settings[2], confirmed);
  // rfind with position 0 can match only at the start, so this checks that the output begins with
  // the mode line.
  EXPECT_EQ(out_.str().rfind("[設定されている機能] 複数(同時)出力\n", 0), 0u) << out_.str();
}

// The mode can be judged from the file alone, so no backend may be opened.
TEST_F(CliCommandsTest, LoadRefusesAModeAboveTenBeforeTouchingTheDevice) {
  SetDevices({SimulatedDeviceState{}});
  PedalSetting pedal;
  pedal.OutputMode = 11;
  const fs::path file = testing::WritePedalFile(folder_ / "eleven.zvk", pedal);
  EXPECT_EQ(Run({"load", "1", file.string()}), ExitFileFailure);
  EXPECT_EQ(err_.str(), file.string() + ": output mode 11 cannot be written to a pedal (modes 0 to 10 only).\n");
  EXPECT_EQ(backendsOpened_, 0);
}

struct RefusedDeviceCase {
  const char* version;
  std::uint8_t pedals;
  const char* message;
};

// Version and pedal count are refused separately: 2.3.2 has an accepted version but fails on its 6
// pedals. Each refusal leaves standard output empty.
TEST_F(CliCommandsTest, DevicesTheToolCannotWorkWithAreRefused) {
  language_ = Language::Japanese;
  const RefusedDeviceCase cases[] = {
      {"1.4.0", 3, "このフットスイッチ TX1 には対応しておりません。\nTX1用のアプリケーションを使って下さい。\n"},
      {"3.0.0", 3,
       "このフットスイッチには対応しておりません。\nバージョンが異なるようです。\n"
       "このフットスイッチ用のアプリケーションを使って下さい。\n"},
      {"0.0.0", 3, "デバイス 1 が報告するファームウェアのバージョンには、このツールは対応していません。\n"},
      {"2.3.2", 6, "このフットスイッチのペダル数（6）には対応しておりません。\n"},
  };
  for (const auto& c : cases) {
    // Builds the state as JSON, for example {"devices": [{"version": "1.4.0", "pedals": 3}]}.
    // to_string turns the 8-bit count into digits, where streaming it would give a character.
    auto load = ParseSimulatorState(std::string(R"({"devices": [{"version": ")") + c.version + R"(", "pedals": )" +
                                    std::to_string(c.pedals) + "}]}");
    ASSERT_TRUE(load) << tredlix::testing::ProblemText(load);
    SetDevices(*load);
    EXPECT_EQ(Run({"show"}), ExitDeviceFailure) << c.version;
    EXPECT_EQ(err_.str(), c.message);
    EXPECT_EQ(out_.str(), "");
  }
}

TEST_F(CliCommandsTest, MissingDevicesAreNamed) {
  SetDevices({});
  EXPECT_EQ(Run({"list"}), ExitDeviceFailure);
  EXPECT_EQ(err_.str(), "No Tredlix foot switch was found. Connect one and try again.\n");

  SetDevices({SimulatedDeviceState{}});
  EXPECT_EQ(Run({"show", "-d", "2"}), ExitDeviceFailure);
  EXPECT_EQ(err_.str(), "There is no device 2. 1 device was found.\n");
}

// Each bit of Pressed stands for a pedal. 0x05 sets bits 0 and 2, the first and third pedals, and
// three polls of that unchanged state print one line.
TEST_F(CliCommandsTest, WatchPrintsOnlyChanges) {
  language_ = Language::Japanese;
  SimulatedDeviceState device;
  device.Pressed = 0x05;
  SetDevices({device});
  polls_ = 3;
  EXPECT_EQ(Run({"watch"}), ExitSuccess);
  EXPECT_EQ(out_.str(), "中央ペダル, 右ペダル\n");

  // 0xE0 sets only bits 5 to 7, which belong to none of the three pedals, so nothing is printed.
  device.Pressed = 0xE0;
  SetDevices({device});
  polls_ = 3;
  EXPECT_EQ(Run({"watch"}), ExitSuccess);
  EXPECT_EQ(out_.str(), "");
}

// The second simulated device is there, but opening it is refused.
class AccessDeniedBackend final : public DeviceBackend, private HidTransport {
 public:
  // Both devices exist on the bus, so enumeration finds the second one and only opening it fails.
  AccessDeniedBackend() : bus_({SimulatedDeviceState{}, SimulatedDeviceState{}}) {}

  HidEnumerator& Enumerator() override { return bus_; }
  // Returns itself, so that every open passes through the check below while enumeration goes
  // straight to the bus. The private base still converts here, inside the class.
  HidTransport& Transport() override { return *this; }

 private:
  OpenResult Open(const std::string& path, OpenAccess access) override {
    // Simulator paths count from 0, so path 1 is the device the user knows as number 2.
    if (path == SimulatorBus::DevicePath(1)) return {InvalidDeviceHandle, 5, true};
    return bus_.Open(path, access);
  }
  void Close(DeviceHandle handle) override { bus_.Close(handle); }
  IoStart StartWrite(DeviceHandle handle, const HidReport& report) override { return bus_.StartWrite(handle, report); }
  IoStart StartRead(DeviceHandle handle, HidReport& report) override { return bus_.StartRead(handle, report); }
  IoStatus Wait(std::uint32_t milliseconds) override { return bus_.Wait(milliseconds); }
  void CancelIo(DeviceHandle handle) override { bus_.CancelIo(handle); }

  // The same bus serves enumeration and all forwarded calls, so the handles it issues in Open stay
  // valid for the later reads, writes and closes.
  SimulatorBus bus_;
};

// One refused device does not stop list from printing the row of the other, yet the exit status
// reports the failure.
TEST_F(CliCommandsTest, DeviceWithoutPermissionPointsToTheUdevRule) {
  backend_ = [](const DebugLog&) { return DeviceBackendResult{std::make_unique<AccessDeniedBackend>()}; };
  const std::string denied =
      "Device 2 is connected, but you have no permission to open it.\n"
      "Run 'tredlixctl udev-rule' for the udev rule that gives the logged-in user access.\n";

  EXPECT_EQ(Run({"list"}), ExitDeviceFailure);
  EXPECT_EQ(out_.str(),
            "DEVICE  VERSION  PEDALS  PATH         SERIAL\n"
            "1       2.3.2    3       simulator:1  -\n");
  EXPECT_EQ(err_.str(), denied);

  EXPECT_EQ(Run({"show", "-d", "2"}), ExitDeviceFailure);
  EXPECT_EQ(out_.str(), "");
  EXPECT_EQ(err_.str(), denied);

  // Choosing the device that can be opened succeeds, so the refused neighbour does not get in the
  // way.
  EXPECT_EQ(Run({"show", "-d", "1"}), ExitSuccess);
}

}  // namespace
}  // namespace tredlix::cli
