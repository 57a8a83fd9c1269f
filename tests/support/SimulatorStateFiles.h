#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "device/SimulatorStateFile.h"

namespace tredlix::testing {

// What is wrong with the state, for a failure message; empty when nothing is.
inline std::string ProblemText(const std::optional<SimulatorStateProblem>& problem) {
  return problem ? SimulatorStateProblemText(*problem, Language::English) : std::string();
}

inline void WriteStateFile(const std::filesystem::path& file, const std::vector<SimulatedDeviceState>& devices) {
  ASSERT_EQ(ProblemText(SaveSimulatorState(file, devices)), "");
}

inline std::vector<SimulatedDeviceState> ReadStateFile(const std::filesystem::path& file) {
  const SimulatorStateLoad load = LoadSimulatorState(file);
  EXPECT_TRUE(load.Devices) << ProblemText(load.Problem);
  return load.Devices.value_or(std::vector<SimulatedDeviceState>{});
}

}  // namespace tredlix::testing
