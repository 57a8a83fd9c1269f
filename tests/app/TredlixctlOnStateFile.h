#pragma once

#include <ctime>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "cli/Tredlixctl.h"
#include "device/DeviceBackend.h"

namespace tredlix::testing {

// tredlixctl on the simulated devices of a state file, without a terminal; its exit status.
inline int RunTredlixctlOn(const std::filesystem::path& stateFile, const std::vector<std::string>& arguments,
                           std::ostringstream& out, std::ostringstream& err) {
  std::istringstream in;
  cli::CliEnvironment env{
      .In = in,
      .Out = out,
      .Err = err,
      .InputIsTerminal = false,
      .Log = DebugLog(),
      .OpenBackend = [&stateFile](const DebugLog& log) { return OpenSimulatorBackend(stateFile, log); },
      .KeepWatching = [] { return false; },
      .LocalTime = [] { return std::tm{}; }};
  return cli::RunTredlixctl(arguments, env);
}

}  // namespace tredlix::testing
