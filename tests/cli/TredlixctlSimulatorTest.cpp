// The built program on a simulated device that several programs share through its state file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TredlixctlFixture.h"
#include "device/SimulatorStateFile.h"
#include "model/NormalizeSetting.h"

namespace tredlix::cli {
namespace {

using testing::ProgramResult;
using testing::StartedProgram;
using testing::TredlixctlTest;

// A key output that differs for every number below 52.
PedalSetting KeyPedal(int number) {
  PedalSetting pedal;
  pedal.OutputMode = ModeKeyOutput;
  pedal.CommonData[0] = static_cast<std::uint8_t>(number / 26);      // left Ctrl or none
  pedal.CommonData[1] = static_cast<std::uint8_t>(4 + number % 26);  // a to z
  NormalizeAsConfirmed(pedal);
  return pedal;
}

TEST_F(TredlixctlTest, ConcurrentLoadsOfTwoPedalsBothStay) {
  constexpr int Pairs = 50;
  int lost = 0;
  for (int i = 0; i < Pairs; ++i) {
    const PedalSetting first = KeyPedal(i);
    const PedalSetting second = KeyPedal(Pairs - 1 - i);
    const auto firstFile = testing::WritePedalFile(folder_ / "first.zvk", first);
    const auto secondFile = testing::WritePedalFile(folder_ / "second.zvk", second);
    const testing::Environment environment{{"TREDLIX_SIMULATOR", stateFile_.string()}};

    StartedProgram one({"load", "1", firstFile.string()}, environment, folder_);
    StartedProgram two({"load", "2", secondFile.string()}, environment, folder_);
    const ProgramResult oneResult = one.Finish();
    const ProgramResult twoResult = two.Finish();
    EXPECT_EQ(oneResult.ExitCode, 0) << oneResult.Err;
    EXPECT_EQ(twoResult.ExitCode, 0) << twoResult.Err;

    const SimulatorStateLoad state = LoadSimulatorState(stateFile_);
    ASSERT_TRUE(state.Devices) << state.Error;
    const auto& settings = state.Devices->at(0).Settings;
    lost += (settings[0] != first) + (settings[1] != second);
  }
  EXPECT_EQ(lost, 0) << "of " << 2 * Pairs << " loads";
}

}  // namespace
}  // namespace tredlix::cli
