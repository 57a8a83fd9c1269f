// Two programs with the same state file, each with its own device link: the window keeps its
// link open for as long as it runs, while tredlixctl or a person changes the file.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "DeviceTestSupport.h"
#include "FileSizeLimit.h"
#include "SimulatorStateFiles.h"
#include "device/DeviceBackend.h"
#include "device/DeviceLink.h"
#include "device/SimulatorStateFile.h"

namespace tredlix {
namespace {

namespace fs = std::filesystem;

constexpr DeviceSlot First{1};

// One program's view: its devices found, working with the first.
struct Program {
  // Opens the file and runs discovery at once, so a Program is ready for commands when
  // constructed. The check is an EXPECT because gtest's ASSERT macros return from the function and
  // cannot be used in a constructor.
  explicit Program(const fs::path& file) {
    DeviceBackendResult opened = OpenSimulatorBackend(file, DebugLog());
    EXPECT_TRUE(opened) << BackendErrorText(opened.Error(), Language::English);
    link = std::make_unique<DeviceLink>(std::move(opened).Value(), DebugLog());
    found = link->RunDiscovery();
  }
  DeviceResult<void> Write(int pedal, const PedalSetting& setting) {
    return link->Commands().WritePedal(First, pedal, setting);
  }
  // Every pedal the first device said it has when it was found.
  DeviceResult<std::vector<PedalSetting>> ReadPedals() {
    // Uses the count from the last discovery stored here, not a fresh one; at(0) throws if no
    // device was found.
    return link->Commands().ReadPedals(First, found.Devices.at(0).PedalCount);
  }

  // Owned by the Program, so the link of a temporary such as Program(file) ends with its
  // statement, before the window's next step.
  std::unique_ptr<DeviceLink> link;
  DiscoveryResult found;
};

PedalSetting Wheel() {
  PedalSetting wheel;
  wheel.OutputMode = ModeWheelRotation;
  wheel.CommonData[0] = 1;
  return wheel;
}

struct SharingRow {
  const char* Name;
  // What happens to the file while the window's program is open.
  std::function<void(const fs::path& file)> Meanwhile;
  // What the window's program does next, and what it must find.
  std::function<void(Program& window, const fs::path& file)> Check;
};

// gtest finds this by argument-dependent lookup and prints the row's name where it would otherwise
// dump the bytes of the struct.
void PrintTo(const SharingRow& row, std::ostream* out) { *out << row.Name; }

// Changes the file without any device link, as a person with an editor would: the whole list is
// loaded, changed and saved.
void EditFile(const fs::path& file, const std::function<void(std::vector<SimulatedDeviceState>&)>& edit) {
  std::vector<SimulatedDeviceState> devices = LoadSimulatorState(file).Value();
  edit(devices);
  ASSERT_EQ(testing::ProblemText(SaveSimulatorState(file, devices)), "");
}

// Pedals are counted from 0, so Write(1, ...) changes Settings[1]. An ASSERT inside one of these
// functions ends only that function, so Check still runs after a failed Meanwhile.
const SharingRow SharingRows[] = {
    {"ReadSeesTheOthersWrite", [](const fs::path& file) { ASSERT_TRUE(Program(file).Write(1, Wheel())); },
     [](Program& window, const fs::path&) {
       const auto pedals = window.ReadPedals();
       ASSERT_TRUE(pedals);
       EXPECT_EQ(pedals->at(1), Wheel());
     }},
    {"WriteKeepsTheOthersWrite", [](const fs::path& file) { ASSERT_TRUE(Program(file).Write(1, Wheel())); },
     [](Program& window, const fs::path& file) {
       // The window changes pedal 0 after the other program changed pedal 1. Saving a copy kept
       // since the window was opened would put pedal 1 back to its old setting.
       PedalSetting rightClick;
       rightClick.OutputMode = ModeClick;
       rightClick.CommonData[0] = 2;
       ASSERT_TRUE(window.Write(0, rightClick));
       // Loaded directly from the file and not through the window, to show what was really saved
       // for both pedals.
       const SimulatorStateLoad saved = LoadSimulatorState(file);
       ASSERT_TRUE(saved) << testing::ProblemText(saved);
       EXPECT_EQ(saved->at(0).Settings[0], rightClick);
       EXPECT_EQ(saved->at(0).Settings[1], Wheel());
     }},
    {"PressedPedalsEditedByHandAreSeen",
     [](const fs::path& file) { EditFile(file, [](auto& devices) { devices[0].Pressed = 5; }); },
     [](Program& window, const fs::path&) {
       const auto pressed = window.link->Commands().ReadPressedPedals(First);
       ASSERT_TRUE(pressed);
       EXPECT_EQ(*pressed, 5);
     }},
    {"ADeviceTakenOutOfTheFileIsGone",
     [](const fs::path& file) { EditFile(file, [](auto& devices) { devices.clear(); }); },
     [](Program& window, const fs::path&) {
       // The window's list still holds the device found earlier, so the loss shows only in the
       // exchange, as a failed command 0x96.
       const auto pressed = window.link->Commands().ReadPressedPedals(First);
       ASSERT_FALSE(pressed);
       EXPECT_EQ(pressed.Error().Command, 0x96);
     }},
    {"AChangeTheFileCannotKeepFailsLikeTheUsb", [](const fs::path&) {},
     [](Program& window, const fs::path&) {
       {
         // The limit lasts until the end of this block, so the read after it works without the
         // limit.
         const testing::FileSizeLimit full(64);
         const auto written = window.Write(1, Wheel());
         ASSERT_FALSE(written);
         EXPECT_EQ(written.Error().Command, 0x94);
       }
       const auto pedals = window.ReadPedals();
       ASSERT_TRUE(pedals);
       // The failed write left nothing behind: the pedal still has its factory setting, not the
       // wheel that was refused.
       EXPECT_EQ(pedals->at(1), FactoryPedalSetting(1));
     }},
    {"ADeviceAddedToTheFileIsFound",
     [](const fs::path& file) { EditFile(file, [](auto& devices) { devices.emplace_back(); }); },
     [](Program& window, const fs::path&) {
       // The same link searches again, and one device from the start plus the one added makes two.
       const DiscoveryResult again = window.link->RunDiscovery();
       EXPECT_EQ(again.Outcome, DiscoveryOutcome::SeveralDevices);
       EXPECT_EQ(again.Devices.size(), 2u);
     }},
};

class SharedStateFile : public ::testing::TestWithParam<SharingRow> {};

TEST_P(SharedStateFile, EachExchangeWorksOnTheFilesCurrentState) {
  // A folder for each row, emptied first, keeps the state file of another row or an earlier run
  // out of this one.
  const fs::path folder = fs::current_path() / "shared" / GetParam().Name;
  fs::remove_all(folder);
  fs::create_directories(folder);
  const fs::path file = folder / "devices.json";
  ASSERT_EQ(testing::ProblemText(SaveSimulatorState(file, {SimulatedDeviceState{}})), "");

  // The window must be open before Meanwhile changes the file. In the other order it would load
  // the new state on opening, and the rows would pass even if later exchanges ignored the file.
  Program window(file);
  GetParam().Meanwhile(file);
  GetParam().Check(window, file);
}

INSTANTIATE_TEST_SUITE_P(Programs, SharedStateFile, ::testing::ValuesIn(SharingRows),
                         [](const auto& testInfo) { return std::string(testInfo.param.Name); });

}  // namespace
}  // namespace tredlix
