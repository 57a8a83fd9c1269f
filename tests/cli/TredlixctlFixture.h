#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "ProgramRun.h"
#include "SimulatorStateFiles.h"
#include "TestFiles.h"
#include "device/SimulatorStateFile.h"

namespace tredlix::cli::testing {

// An English locale; without one the tests run in the C locale, where the program speaks Japanese.
inline const Environment English{{"LC_ALL", "en_US.UTF-8"}};

// The language of a run that asks for none. Windows speaks its display language where no locale is
// set, which under Wine is English: there the Japanese of a system without a locale is asked for,
// in the variable an English run sets too.
#ifdef _WIN32
inline const Environment DefaultLanguage{{"LC_ALL", "ja_JP.UTF-8"}};
#else
inline const Environment DefaultLanguage{};
#endif

// What the tool says in English, on standard error, when an exchange with the device failed.
inline constexpr const char* CommunicationError =
    "USB communication with the foot switch failed. Check that it is connected and run the command again.\n";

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

  // The environment given, with TREDLIX_SIMULATOR naming the state file and the variables of
  // locale_ where it sets neither.
  Environment RunEnvironment(Environment environment) const {
    environment.emplace("TREDLIX_SIMULATOR", stateFile_.string());
    environment.insert(locale_.begin(), locale_.end());
    return environment;
  }

  ProgramResult Run(const std::vector<std::string>& arguments, Environment environment = {},
                    const ChildSetup& setup = {}) {
    return RunTredlixctl(arguments, RunEnvironment(std::move(environment)), folder_, setup);
  }

  std::filesystem::path folder_;
  std::filesystem::path stateFile_;
  // The locale of every run; English for tests of what the program does that check its English texts.
  Environment locale_ = DefaultLanguage;
};

}  // namespace tredlix::cli::testing
