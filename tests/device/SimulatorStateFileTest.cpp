/*
 * Checks how simulator state travels between JSON text, a file and a running device link. Text
 * alone comes first: defaults, full input, a table of refused input, and serialised output that is
 * read back. The StateFileRun tests then work on real files, where a run opens a backend over the
 * file and discovers the devices. Where one run follows another, the first link is destroyed
 * before the file is opened again, so what the second sees has come through the file. Failures are
 * compared as text that names the place and the problem.
 */
#include "ScratchFiles.h"
#include "SimulatorStateFiles.h"
#include "device/SimulatorStateFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "DeviceTestSupport.h"
#include "device/DeviceBackend.h"
#include "device/DeviceLink.h"

namespace tredlix {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;

std::string Digits(std::size_t count, char digit) { return std::string(count, digit); }

TEST(SimulatorStateFile, MissingFieldsTakeTheDefaults) {
  // A missing list and an empty one mean the same: no devices, and no error.
  for (const char* text : {"{}", R"({"devices": []})"}) {
    const SimulatorStateLoad load = ParseSimulatorState(text);
    ASSERT_TRUE(load) << text;
    EXPECT_THAT(*load, IsEmpty());
  }
  const SimulatorStateLoad load = ParseSimulatorState(R"({"devices": [{}, {"settings": [{}, {"mode": 7}]}]})");
  ASSERT_TRUE(load) << testing::ProblemText(load);
  ASSERT_EQ(load->size(), 2u);
  EXPECT_EQ(load->at(0), SimulatedDeviceState{});
  // A field missing from a setting falls back to the factory record of the pedal at that position,
  // not to zero: the second pedal takes mode 7 and keeps its factory common bytes.
  PedalSetting wheel = FactoryPedalSetting(1);
  wheel.OutputMode = 7;
  EXPECT_EQ(load->at(1).Settings[0], FactoryPedalSetting(0));
  EXPECT_EQ(load->at(1).Settings[1], wheel);
}

TEST(SimulatorStateFile, ReadsEveryField) {
  // Byte arrays are written as hexadecimal, two digits a byte in either case, while plain numbers
  // are decimal. The tenth pair of "common", 0a, becomes CommonData[9] = 10. The 124 digits f fill
  // 62 additional bytes with 0xFF, which leaves A5 for the last one, index 62.
  const std::string text = R"({"devices": [{"version": "1.20.255", "pedals": 5, "pressed": 17, "unresponsive": true,
      "serial": "ＳＮ-0042", "path": "/dev/hidraw7", "changedByte": {"pedal": 5, "common": 12},
      "settings": [{"mode": 9, "common": "0102030405060708090a0B0c0D", "additional": ")" +
                           Digits(124, 'f') + R"(A5"}]}]})";
  const SimulatorStateLoad load = ParseSimulatorState(text);
  ASSERT_TRUE(load) << testing::ProblemText(load);
  const SimulatedDeviceState& device = load->at(0);
  EXPECT_EQ(device.VersionMajor, 1);
  EXPECT_EQ(device.VersionMinor, 20);
  EXPECT_EQ(device.VersionRevision, 255);
  EXPECT_EQ(device.Pedals, 5);
  EXPECT_EQ(device.Pressed, 17);
  EXPECT_TRUE(device.Unresponsive);
  // The full-width letters are not ASCII, so this also shows that such text passes through the
  // parser unchanged.
  EXPECT_EQ(device.SerialNumber, "ＳＮ-0042");
  EXPECT_EQ(device.Path, "/dev/hidraw7");
  EXPECT_EQ(device.ChangedByte, (ChangedByteFault{5, 12}));
  EXPECT_EQ(device.Settings[0].OutputMode, 9);
  EXPECT_EQ(device.Settings[0].CommonData[9], 10);
  EXPECT_EQ(device.Settings[0].CommonData[12], 13);
  EXPECT_EQ(device.Settings[0].AdditionalData[0], 0xFF);
  EXPECT_EQ(device.Settings[0].AdditionalData[62], 0xA5);
}

struct MalformedRow {
  const char* Name;
  std::string Text;
  // Only a part of the expected text, so a row may stop before wording that another row already
  // checks in full.
  std::string Problem;
};

// The argument is the inside of the list, not one object: "{}, " in front of a faulty device moves
// the fault to devices[1] and so checks the reported index.
std::string Device(const std::string& fields) { return R"({"devices": [)" + fields + "]}"; }
// The list starts with one entry, so count has to be at least 1; a count of 3 gives "{}, {}, {}".
std::string DefaultDevices(int count) {
  std::string list = "{}";
  for (int i = 1; i < count; ++i) list += ", {}";
  return list;
}
// Goes one level deeper: the argument is the inside of the settings list of a single device.
std::string Setting(const std::string& fields) { return Device(R"({"settings": [)" + fields + "]}"); }

// Several rows sit just past a limit: 128 devices against 127, a serial number of 256 bytes
// against 255, common index 13 against 12. CommonNotHex has the right length, 25 + 1 = 26, so only
// the G can be at fault. A field given twice is refused instead of letting one of its values win.
// A device without a path gets one from its position, so the first {} already holds "simulator:1"
// when the second device asks for it.
const MalformedRow MalformedRows[] = {
    {"Empty", "", "not valid JSON"},
    {"NotJson", "{\"devices\": [", "not valid JSON"},
    {"TopLevelList", "[]", "top level: expected an object"},
    {"UnknownTopLevelField", R"({"device": []})", "top level: unknown field \"device\""},
    {"DevicesNotAList", R"({"devices": 3})", "devices: expected a list of at most 127 devices"},
    {"MoreDevicesThanSlots", Device(DefaultDevices(128)), "devices: expected a list of at most 127 devices"},
    {"DeviceNotAnObject", Device("3"), "devices[0]: expected an object"},
    {"MisspelledField", Device(R"({"pedal": 3})"), "devices[0]: unknown field \"pedal\""},
    {"TopLevelFieldTwice", R"({"devices": [], "devices": [{}]})", "top level: field \"devices\" is given twice"},
    {"FieldTwiceInATopLevelList", R"([{"a": 1, "a": 2}])", "top level[0]: field \"a\" is given twice"},
    {"DeviceFieldTwice", Device(R"({}, {"pedals": 3, "pedals": 5})"), "devices[1]: field \"pedals\" is given twice"},
    {"SettingFieldTwice", Setting(R"({}, {"mode": 1, "common": "", "mode": 2})"),
     "devices[0].settings[1]: field \"mode\" is given twice"},
    {"ChangedByteFieldTwice", Device(R"({"changedByte": {"pedal": 1, "common": 0, "pedal": 2}})"),
     "devices[0].changedByte: field \"pedal\" is given twice"},
    {"PedalsTooMany", Device(R"({"pedals": 256})"), "devices[0].pedals: expected a whole number from 0 to 255"},
    {"PedalsNegative", Device(R"({"pedals": -1})"), "devices[0].pedals: expected a whole number"},
    {"PedalsFraction", Device(R"({"pedals": 2.5})"), "devices[0].pedals: expected a whole number"},
    {"PedalsAsText", Device(R"({"pedals": "3"})"), "devices[0].pedals: expected a whole number"},
    {"PressedAsBoolean", Device(R"({}, {"pressed": true})"), "devices[1].pressed: expected a whole number"},
    {"VersionTwoParts", Device(R"({"version": "2.3"})"), "devices[0].version: expected a version"},
    {"VersionFourParts", Device(R"({"version": "2.3.2.1"})"), "devices[0].version: expected a version"},
    {"VersionPartTooLarge", Device(R"({"version": "2.3.256"})"), "devices[0].version: expected a version"},
    {"VersionEmptyPart", Device(R"({"version": "2..2"})"), "devices[0].version: expected a version"},
    {"VersionSign", Device(R"({"version": "+2.3.2"})"), "devices[0].version: expected a version"},
    {"VersionLongDigits", Device(R"({"version": "00002.3.2"})"), "devices[0].version: expected a version"},
    {"VersionNumber", Device(R"({"version": 2})"), "devices[0].version: expected a version"},
    {"UnresponsiveAsText", Device(R"({"unresponsive": "yes"})"), "devices[0].unresponsive: expected true or false"},
    {"SerialAsNumber", Device(R"({"serial": 42})"), "devices[0].serial: expected a text of at most 255 bytes"},
    {"SerialTooLong", Device(R"({"serial": ")" + Digits(256, 'A') + "\"}"),
     "devices[0].serial: expected a text of at most 255 bytes"},
    {"PathEmpty", Device(R"({"path": ""})"), "devices[0].path: expected a path that is not empty"},
    {"PathTwice", Device(R"({"path": "/dev/hidraw1"}, {"path": "/dev/hidraw1"})"),
     "devices[1].path: \"/dev/hidraw1\" is the path of an earlier device"},
    {"PathOfAnotherDevicesPosition", Device(R"({}, {"path": "simulator:1"})"),
     "devices[1].path: \"simulator:1\" is the path of an earlier device"},
    {"ChangedByteWithoutIndex", Device(R"({"changedByte": {"pedal": 1}})"),
     "devices[0].changedByte: expected both \"pedal\" and \"common\""},
    {"ChangedBytePedalZero", Device(R"({"changedByte": {"pedal": 0, "common": 0}})"),
     "devices[0].changedByte.pedal: expected a whole number from 1 to 5"},
    {"ChangedByteBeyondCommonData", Device(R"({"changedByte": {"pedal": 1, "common": 13}})"),
     "devices[0].changedByte.common: expected a whole number from 0 to 12"},
    {"SixSettings", Setting("{}, {}, {}, {}, {}, {}"), "devices[0].settings: expected a list of at most 5"},
    {"SettingsNotAList", Device(R"({"settings": {}})"), "devices[0].settings: expected a list"},
    {"ModeTooLarge", Setting(R"({"mode": 300})"), "devices[0].settings[0].mode: expected a whole number"},
    {"CommonTooShort", Setting(R"({"common": ")" + Digits(24, '0') + "\"}"),
     "devices[0].settings[0].common: expected 26 hexadecimal digits"},
    {"CommonNotHex", Setting(R"({"common": ")" + Digits(25, '0') + "G\"}"),
     "devices[0].settings[0].common: expected 26 hexadecimal digits"},
    {"AdditionalTooLong", Setting(R"({}, {"additional": ")" + Digits(128, '0') + "\"}"),
     "devices[0].settings[1].additional: expected 126 hexadecimal digits"},
    {"AdditionalAsList", Setting(R"({"additional": [1, 2]})"),
     "devices[0].settings[0].additional: expected 126 hexadecimal digits"},
};

class MalformedState : public ::testing::TestWithParam<MalformedRow> {};

TEST_P(MalformedState, IsRefusedWithWhereAndWhat) {
  const SimulatorStateLoad load = ParseSimulatorState(GetParam().Text);
  EXPECT_FALSE(load);
  EXPECT_THAT(testing::ProblemText(load), HasSubstr(GetParam().Problem));
}

INSTANTIATE_TEST_SUITE_P(Files, MalformedState, ::testing::ValuesIn(MalformedRows),
                         [](const auto& testInfo) { return std::string(testInfo.param.Name); });

// Every change is written back: the longest state a file may hold must stay readable.
TEST(SimulatorStateFile, TheLargestStateWrittenStaysWithinTheReadLimit) {
  // 127 devices are the most the parser accepts; the row MoreDevicesThanSlots covers 128.
  const SimulatorStateLoad load = ParseSimulatorState(Device(DefaultDevices(127)));
  ASSERT_TRUE(load) << testing::ProblemText(load);
  std::vector<SimulatedDeviceState> devices = *load;
  for (std::size_t i = 0; i < devices.size(); ++i) {
    SimulatedDeviceState& device = devices[i];
    // This replaces the whole device, and the settings, left out of the list, return to their
    // defaults, so the modes have to be set afterwards. JSON escapes a quote or a backslash with a
    // second character, so 255 quotes take 510. The index keeps the paths distinct, as the parser
    // refuses equal ones; it has up to three digits, which with 252 backslashes makes 255 bytes.
    device = {255,
              255,
              255,
              255,
              255,
              true,
              std::string(255, '"'),
              std::to_string(i) + std::string(252, '\\'),
              ChangedByteFault{5, 12}};
    for (PedalSetting& setting : device.Settings) setting.OutputMode = 255;
  }
  EXPECT_LT(SerializeSimulatorState(devices).size(), SimulatorStateLimit);
}

TEST(SimulatorStateFile, WhatIsWrittenReadsBackTheSame) {
  std::vector<SimulatedDeviceState> devices(2);
  devices[0].VersionMajor = 1;
  // Zero is a count like any other and must not come back as the default of a missing field.
  devices[0].Pedals = 0;
  devices[0].Unresponsive = true;
  devices[1].Pressed = 0xE5;
  // A tab may not stand unescaped in a JSON string, so the writer has to escape it and the parser
  // has to restore it.
  devices[1].SerialNumber = "A\tB";
  devices[1].Path = "/dev/hidraw3";
  devices[1].ChangedByte = ChangedByteFault{2, 7};
  for (std::size_t i = 0; i < AdditionalDataSize; ++i) {
    // The cast wraps, so 7 * 37 = 259 is stored as 3. Neighbouring bytes differ, which makes a
    // shifted byte show. This device keeps the default pedal count of three, yet settings 3 and 4
    // beyond it must survive as well.
    devices[1].Settings[4].AdditionalData[i] = static_cast<std::uint8_t>(i * 37);
  }
  devices[1].Settings[3].CommonData[12] = 0xAB;
  const SimulatorStateLoad load = ParseSimulatorState(SerializeSimulatorState(devices));
  ASSERT_TRUE(load) << testing::ProblemText(load);
  EXPECT_EQ(*load, devices);
}

// A state file in the test's working folder, and a device link over it.
class StateFileRun : public ::testing::Test {
 protected:
  // One run of the tool: open the backend and find the devices.
  std::unique_ptr<DeviceLink> Run(DeviceBackendResult opened) {
    // EXPECT rather than ASSERT, which works only in functions returning void. The error text is
    // built only when the check fails.
    EXPECT_TRUE(opened) << BackendErrorText(opened.Error(), Language::English);
    auto link = std::make_unique<DeviceLink>(std::move(opened).Value(), DebugLog());
    // Kept in the fixture so that a test can look at it beside the link; the next run overwrites
    // it.
    found = link->RunDiscovery();
    return link;
  }

  // Remains of an earlier test would spoil those that list or count the folder's entries. The
  // tests share this one folder, so two of them must not run at the same time from the same
  // working folder.
  void SetUp() override {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
  }

  const std::filesystem::path folder = std::filesystem::current_path() / "state";
  // Built from folder, which therefore has to be declared before it.
  const std::filesystem::path file = folder / "devices.json";
  static constexpr DeviceSlot First{1};
  // What the last run found.
  DiscoveryResult found;
};

// Nothing but the state file, and on Windows the file its lock is taken on, which stays.
#ifdef _WIN32
const std::vector<std::string> StateFolderAfterRuns = {"devices.json", "devices.json.lock"};
#else
const std::vector<std::string> StateFolderAfterRuns = {"devices.json"};
#endif

TEST_F(StateFileRun, APedalWrittenInOneRunIsReadInTheNext) {
  testing::WriteWholeFile(file, R"({"devices": [{"pedals": 3}]})");
  PedalSetting written;
  written.OutputMode = ModeMultipleOutput;
  written.CommonData.fill(0x21);
  for (std::size_t i = 0; i < AdditionalDataSize; ++i) {
    // Gives the 63 bytes the values 1 to 63, all different and none zero, so a block that is lost
    // or stored in the wrong place shows.
    written.AdditionalData[i] = static_cast<std::uint8_t>(i + 1);
  }
  {
    // The link lives only in this scope: the first run is over before the second opens the file.
    auto link = Run(OpenSimulatorBackend(file, DebugLog()));
    ASSERT_TRUE(link->Commands().WritePedal(First, 1, written));
  }
  std::vector<PedalSetting> read;
  {
    auto link = Run(OpenSimulatorBackend(file, DebugLog()));
    ASSERT_EQ(found.Devices.size(), 1u);
    auto pedals = link->Commands().ReadPedals(First, found.Devices[0].PedalCount);
    ASSERT_TRUE(pedals);
    read = *pedals;
  }
  ASSERT_EQ(read.size(), 3u);
  // Pedal 1 is the second entry, as pedals count from zero here; the entry before it must still be
  // the factory record.
  EXPECT_EQ(read[1], written);
  EXPECT_EQ(read[0], FactoryPedalSetting(0));
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    left.push_back(entry.path().filename().string());
  // A directory_iterator lists entries in no particular order, so the names are sorted before they
  // are compared.
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, StateFolderAfterRuns);
}

void SetVariable(const char* name, const std::filesystem::path& value) {
#ifdef _WIN32
  // Wide, as a Japanese folder name passes the Windows environment; an empty value removes it.
  _wputenv_s(std::filesystem::path(name).wstring().c_str(), value.wstring().c_str());
#else
  // Removes the variable for an empty value, so that both platforms behave alike. The last
  // argument lets setenv replace a value that is already there.
  value.empty() ? ::unsetenv(name) : ::setenv(name, value.c_str(), 1);
#endif
}

// A state file whose name an ANSI code page lacks is found all the same.
TEST_F(StateFileRun, TheEnvironmentVariablePicksTheSimulator) {
  // The u8 literal makes the path take the name as UTF-8, whatever the narrow encoding of the
  // platform is.
  const std::filesystem::path japanese = folder / std::filesystem::path(u8"ペダルの状態.json");
  testing::WriteWholeFile(japanese, R"({"devices": [{"pedals": 2, "settings": [{"mode": 6}]}]})");
  SetVariable(SimulatorVariable, japanese);
  DeviceBackendResult opened = OpenDeviceBackend(DebugLog());
  // Cleared before the first check that can leave the test, so a failure does not send later tests
  // to this file. The backend is already open by then.
  SetVariable(SimulatorVariable, "");
  {
    auto link = Run(std::move(opened));
    ASSERT_EQ(found.Devices.size(), 1u);
    EXPECT_EQ(found.Devices[0].PedalCount, 2);
    ASSERT_TRUE(link->Commands().RestoreFactorySettings(First, std::vector<PedalSetting>(2)));
  }
  // The link is gone by now, so this reads what the restore left in the file, where pedal 0
  // started with mode 6.
  const SimulatorStateLoad after = LoadSimulatorState(japanese);
  ASSERT_TRUE(after) << testing::ProblemText(after);
  EXPECT_EQ(after->at(0).Settings[0], FactoryPedalSetting(0));
}

TEST_F(StateFileRun, AMalformedFileIsAClearErrorAndStaysAsItWas) {
  const std::string text = R"({"devices": [{"pedals": "five"}]})";
  testing::WriteWholeFile(file, text);
  const DeviceBackendResult opened = OpenSimulatorBackend(file, DebugLog());
  ASSERT_FALSE(opened);
  // The place, devices[0].pedals, reads the same in both languages; only the words around it are
  // translated.
  EXPECT_EQ(BackendErrorText(opened.Error(), Language::English),
            "Simulator state file '" + file.string() + "': devices[0].pedals: expected a whole number from 0 to 255");
  EXPECT_EQ(
      BackendErrorText(opened.Error(), Language::Japanese),
      "シミュレーターの状態ファイル「" + file.string() + "」: devices[0].pedals: 0 から 255 までの整数が必要です");
  // A file that was refused must not be overwritten with defaults, or the user would lose the text
  // that needs correcting.
  EXPECT_EQ(testing::ReadWholeFile(file), text);
}

struct UnusableFileRow {
  // Also the name of the entry inside the test folder, so it has to be a valid file name.
  const char* Name;
  // Puts the unusable thing at the path, or does nothing where the path is already unusable by
  // itself.
  std::function<void(const std::filesystem::path& file)> Make;
  const char* Problem;
};

// Something at the path that is no file: a FIFO, or on Windows a device, which a reserved name
// such as NUL names in every folder.
#ifdef _WIN32
const UnusableFileRow NoFileRow = {"NUL", [](const std::filesystem::path&) {}, "cannot be read: Not a regular file"};
#else
// Opening a FIFO for reading normally blocks until something writes to it, so the kind of file has
// to be noticed without waiting for data.
const UnusableFileRow NoFileRow = {"fifo", [](const std::filesystem::path& f) { ::mkfifo(f.c_str(), 0600); },
                                   "cannot be read: Not a regular file"};
#endif

// The window shows the same text as the command-line tool: nothing may escape as an exception.
TEST_F(StateFileRun, AFileThatCannotBeUsedIsAClearError) {
  const UnusableFileRow rows[] = {
      {"missing", [](const std::filesystem::path&) {}, "cannot be read: No such file or directory"},
      {"folder", [](const std::filesystem::path& f) { std::filesystem::create_directory(f); },
       "cannot be read: Is a directory"},
      NoFileRow,
      {"too large",
       [](const std::filesystem::path& f) {
         // resize_file needs an existing file, so a tiny one is written and then grown to one byte
         // over the limit. The expected message is about the size, not about the zero bytes this
         // adds.
         testing::WriteWholeFile(f, "{}");
         std::filesystem::resize_file(f, SimulatorStateLimit + 1);
       },
       "cannot be read: File too large (more than 1 MiB)"},
  };
  for (const auto& row : rows) {
    const std::filesystem::path path = folder / row.Name;
    row.Make(path);
    const DeviceBackendResult opened = OpenSimulatorBackend(path, DebugLog());
    // Stops at the first row that opens after all, since there would be no error text to compare.
    ASSERT_FALSE(opened) << row.Name;
    EXPECT_EQ(BackendErrorText(opened.Error(), Language::English),
              "Simulator state file '" + path.string() + "': " + row.Problem)
        << row.Name;
  }
}

TEST_F(StateFileRun, SavingIntoAMissingFolderFailsWithoutLeavingAnything) {
  const auto saved = SaveSimulatorState(folder / "gone" / "devices.json", {SimulatedDeviceState{}});
  EXPECT_THAT(testing::ProblemText(saved), HasSubstr("devices.json"));
  // A default-constructed iterator marks the end of the listing, so the distance is the number of
  // entries. Zero means that neither the folder "gone" nor a partly written file was left behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 0);
}

}  // namespace
}  // namespace tredlix
