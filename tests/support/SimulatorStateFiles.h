#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "device/SimulatorStateFile.h"

namespace tredlix::testing {

inline void WriteStateFile(const std::filesystem::path& file, const std::vector<SimulatedDeviceState>& devices) {
  ASSERT_EQ(SaveSimulatorState(file, devices), "");
}

inline std::vector<SimulatedDeviceState> ReadStateFile(const std::filesystem::path& file) {
  const SimulatorStateLoad load = LoadSimulatorState(file);
  EXPECT_TRUE(load.Devices) << load.Error;
  return load.Devices.value_or(std::vector<SimulatedDeviceState>{});
}

}  // namespace tredlix::testing
