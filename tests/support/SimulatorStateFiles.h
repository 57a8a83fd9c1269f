/*
 * Writes and reads simulator state files for tests through SaveSimulatorState and
 * LoadSimulatorState, and turns a problem into a test failure with its English text.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/Result.h"
#include "device/SimulatorStateFile.h"

namespace tredlix::testing {

// What is wrong with the state, for a failure message; empty when nothing is.
template <class T>
std::string ProblemText(const Result<T, SimulatorStateProblem>& result) {
  return result ? std::string() : SimulatorStateProblemText(result.Error(), Language::English);
}

// A failed write ends only this function; the calling test runs on.
inline void WriteStateFile(const std::filesystem::path& file, const std::vector<SimulatedDeviceState>& devices) {
  ASSERT_EQ(ProblemText(SaveSimulatorState(file, devices)), "");
}

// After a failed load the list is empty, just as for no devices; only the recorded failure tells
// them apart.
inline std::vector<SimulatedDeviceState> ReadStateFile(const std::filesystem::path& file) {
  const SimulatorStateLoad load = LoadSimulatorState(file);
  EXPECT_TRUE(load) << ProblemText(load);
  return load ? *load : std::vector<SimulatedDeviceState>{};
}

}  // namespace tredlix::testing
