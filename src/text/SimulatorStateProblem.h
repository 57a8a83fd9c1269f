#pragma once

#include <optional>
#include <string>
#include <vector>

#include "text/Language.h"

namespace tredlix {

// What can be wrong with the simulated devices' state file.
enum class SimulatorStateFault {
  NotJson,
  NotAnObject,
  UnknownField,         // %1: the field
  FieldGivenTwice,      // %1: the field
  WholeNumberExpected,  // %1, %2: the lowest and the highest allowed
  HexDigitsExpected,    // %1: how many digits
  VersionExpected,
  TextTooLong,  // %1: the most bytes allowed
  PedalAndCommonExpected,
  TrueOrFalseExpected,
  EmptyPath,
  TooManySettings,      // %1: the most allowed
  TooManyDevices,       // %1: the most allowed
  PathOfEarlierDevice,  // %1: the path
  NotRegularFile,
  FileTooLarge,  // %1: the limit, "1 MiB"
  CannotRead,    // %1: the system's reason
  CannotWrite,   // %1: the system's reason
};

struct SimulatorStateProblem {
  SimulatorStateFault Fault = SimulatorStateFault::NotJson;
  // The field, as in "devices[0].settings[1].mode"; nothing for the top level itself, and a
  // field below a top-level list starts with its index, "[0].pedals".
  std::optional<std::string> Where;
  std::vector<std::string> Values;
  // The state file; empty for a problem found in text that came from no file.
  std::string File;

  bool operator==(const SimulatorStateProblem&) const = default;
};

// "Simulator state file 'F': devices[0].pedals: expected a whole number from 0 to 255"
std::string SimulatorStateProblemText(const SimulatorStateProblem& problem, Language language);

}  // namespace tredlix
