#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ProgramRun.h"
#include "SimulatorStateFiles.h"
#include "TestFiles.h"
#include "device/SimulatorStateFile.h"

namespace tredlix::cli::testing {

// What the tool says, on standard error, when an exchange with the device failed.
inline constexpr const char* CommunicationError =
    "The USB exchange with the foot pedal failed. Check that it is connected and run the command again.\n";

// The built program in a folder of the test's own, against simulated devices kept in a state file.
class TredlixctlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = FreshTestFolder();
    stateFile_ = folder_ / "devices.json";
    SetDevices(R"([{"version": "2.3.2", "pedals": 3}])");
  }

  void SetDevices(const std::string& devices) { std::ofstream(stateFile_) << R"({"devices": )" << devices << "}"; }

  void SetDevices(const std::vector<SimulatedDeviceState>& devices) {
    tredlix::testing::WriteStateFile(stateFile_, devices);
  }

  std::vector<SimulatedDeviceState> Devices() const { return tredlix::testing::ReadStateFile(stateFile_); }

  // TREDLIX_SIMULATOR names the state file unless the environment given names another.
  ProgramResult Run(const std::vector<std::string>& arguments, Environment environment = {},
                    const ChildSetup& setup = {}) {
    environment.emplace("TREDLIX_SIMULATOR", stateFile_.string());
    return RunTredlixctl(arguments, environment, folder_, setup);
  }

  std::filesystem::path folder_;
  std::filesystem::path stateFile_;
};

}  // namespace tredlix::cli::testing
