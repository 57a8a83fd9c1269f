#pragma once

#include <string>
#include <vector>

#include "cli/CliEnvironment.h"

namespace tredlix::cli {

// Runs the tool on the arguments after the program name; gives the exit status, which is a
// failure when Out could not be written.
int RunTredlixctl(const std::vector<std::string>& arguments, CliEnvironment& env);

}  // namespace tredlix::cli
