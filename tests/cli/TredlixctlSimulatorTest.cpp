// The built program on a simulated device that several programs share through its state file.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "TredlixctlFixture.h"
#include "device/SimulatorStateFile.h"
#include "model/NormalizeSetting.h"

namespace tredlix::cli {
namespace {

using testing::CommunicationError;
using testing::ProgramResult;
using testing::StartedProgram;
using testing::TredlixctlTest;

// A key output that differs for every number below 52.
PedalSetting KeyPedal(int number) {
  PedalSetting pedal;
  pedal.OutputMode = ModeKeyOutput;
  // The quotient picks the modifier and the remainder the letter: 27 gives 1 and 5, left Ctrl with
  // b, while 1 gives 0 and 5, b alone. From 52 on the quotient would be 2 and the modifier another
  // one.
  pedal.CommonData[0] = static_cast<std::uint8_t>(number / 26);      // left Ctrl or none
  pedal.CommonData[1] = static_cast<std::uint8_t>(4 + number % 26);  // a to z
  // The test compares whole records with what the state file holds after a load, so the expected
  // record is normalized before it is returned.
  NormalizeAsConfirmed(pedal);
  return pedal;
}

// Both programs change one pedal in the same state file. If one could save a state that it read
// before the other's change, it would put the other's old pedal back, and that load would be lost
// although both exit with 0.
TEST_F(TredlixctlTest, ConcurrentLoadsOfTwoPedalsBothStay) {
  // Must stay at 52 or below, or KeyPedal would get numbers outside its documented range.
  constexpr int Pairs = 50;
  int lost = 0;
  for (int i = 0; i < Pairs; ++i) {
    const PedalSetting first = KeyPedal(i);
    // The numbers run against each other, 0 with 49, then 1 with 48. They never meet, as 50 is
    // even, and each pedal gets a new value every round, so a lost load cannot hide behind the
    // value of the round before.
    const PedalSetting second = KeyPedal(Pairs - 1 - i);
    const auto firstFile = testing::WritePedalFile(folder_ / "first.zvk", first);
    const auto secondFile = testing::WritePedalFile(folder_ / "second.zvk", second);
    const testing::Environment environment{{"TREDLIX_SIMULATOR", stateFile_.string()}};

    StartedProgram one({"load", "1", firstFile.string()}, environment, folder_);
    // Starts before the first program is waited for; finishing `one` earlier would run them in
    // turn and test nothing.
    StartedProgram two({"load", "2", secondFile.string()}, environment, folder_);
    const ProgramResult oneResult = one.Finish();
    const ProgramResult twoResult = two.Finish();
    EXPECT_EQ(oneResult.ExitCode, 0) << oneResult.Err;
    EXPECT_EQ(twoResult.ExitCode, 0) << twoResult.Err;

    const SimulatorStateLoad state = LoadSimulatorState(stateFile_);
    ASSERT_TRUE(state) << tredlix::testing::ProblemText(state);
    const auto& settings = state->at(0).Settings;
    // Each comparison adds 0 or 1, so a round adds at most 2. Counting on to the end shows how
    // frequent a loss is, out of 100 loads.
    lost += (settings[0] != first) + (settings[1] != second);
  }
  EXPECT_EQ(lost, 0) << "of " << 2 * Pairs << " loads";
}

// Files may grow to this size only, so that the state file cannot be written even by root,
// as on a full disk.
constexpr rlim_t FileSizeLimit = 1024;

// Exceeding the limit normally ends a process by SIGXFSZ. With the signal ignored, the write fails
// with an error that the program can report. Both settings outlast the start of a new program in
// the same process.
void LimitFileSize() {
  signal(SIGXFSZ, SIG_IGN);
  const rlimit limit{FileSizeLimit, FileSizeLimit};
  setrlimit(RLIMIT_FSIZE, &limit);
}

struct LostChangeCase {
  const char* fault;
  bool readOnlyFolder;  // the state file's folder, which root writes into all the same
  testing::ChildSetup setup;
  std::vector<std::string> command;
};

TEST_F(TredlixctlTest, AChangeTheStateFileCannotKeepIsAFailedExchange) {
  locale_ = testing::English;
  // The limit only bites if a complete state is larger than it. Should the format shrink below
  // 1024 bytes, this stops the test before the size cases fail for a confusing reason.
  ASSERT_GT(SerializeSimulatorState({SimulatedDeviceState{}}).size(), FileSizeLimit);
  const auto file = testing::WritePedalFile(folder_ / "key.zvk", KeyPedal(1)).string();
  const LostChangeCase cases[] = {
      {"file size limit", false, LimitFileSize, {"load", "1", file}},
      {"file size limit", false, LimitFileSize, {"reset", "--yes"}},
      {"read-only folder", true, {}, {"load", "1", file}},
      {"read-only folder", true, {}, {"reset", "--yes"}},
  };
  // The first pedal holds a double click, which neither the loaded key output nor the factory
  // click equals, so either command would alter the file if it got through.
  SetDevices(
      R"([{"version": "2.3.2", "pedals": 3, "settings": [{"mode": 2, "common": "040A010A000000000000000000"}]}])");
  const std::filesystem::path stateFolder = folder_ / "state";
  std::filesystem::create_directory(stateFolder);
  const std::filesystem::path state = stateFolder / "devices.json";
  std::filesystem::copy_file(stateFile_, state);
  const std::string before = testing::ReadWholeFile(state);
  for (const auto& c : cases) {
    const std::string name = std::string(c.fault) + " " + c.command[0];
    if (c.readOnlyFolder && geteuid() == 0) {
      std::cout << "Skipping '" << name << "': root writes into any folder\n";
      continue;
    }
    if (c.readOnlyFolder) {
      // Only the folder loses its write permission; the state file keeps its own. The case
      // therefore relies on a save needing to write into the folder.
      std::filesystem::permissions(stateFolder, std::filesystem::perms::owner_write,
                                   std::filesystem::perm_options::remove);
    }
    const ProgramResult result = Run(c.command, {{"TREDLIX_SIMULATOR", state.string()}}, c.setup);
    // Given back before the checks, so that the next case, and whatever removes the folder later,
    // can write there again.
    std::filesystem::permissions(stateFolder, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
    EXPECT_EQ(result.ExitCode, 1) << name;
    EXPECT_EQ(result.Out, "") << name;
    EXPECT_EQ(result.Err,
              CommunicationError +
                  std::string(c.command[0] == "reset" ? "The factory settings could not be restored.\n" : ""))
        << name;
    // The bytes must be the same as before: a change that failed may not leave a shortened or
    // half-written state.
    EXPECT_EQ(testing::ReadWholeFile(state), before) << name;
  }
}

}  // namespace
}  // namespace tredlix::cli
