#pragma once

#include <string>
#include <variant>

#include "device/HidLibraryFailure.h"
#include "text/Language.h"
#include "text/SimulatorStateProblem.h"

namespace tredlix {

// Why no device backend could be opened: the simulator's state file cannot be used, or the HID
// library did not start.
using BackendError = std::variant<SimulatorStateProblem, HidLibraryFailure>;

std::string BackendErrorText(const BackendError& error, Language language);

}  // namespace tredlix
