#pragma once

#include <memory>
#include <string>
#include <vector>

#include "cli/ConsoleRoute.h"

// What tredlixctl sets up before it runs a command; one implementation per platform.
namespace tredlix::cli {

// Makes the standard streams safe to use: a stream the caller closed fails every write instead
// of lending its number to a file opened later, a closed pipe is reported as lost output, and
// text reaches a Windows console whole without changing the console's code page. What it
// returns keeps the streams so while the program writes.
[[nodiscard]] std::vector<std::unique_ptr<ConsoleRoute>> PrepareStandardStreams();

// The command line's arguments after the program name, in UTF-8 (on Windows read as UTF-16,
// so that names in any language arrive whole).
std::vector<std::string> ProgramArguments(int argc, char** argv);

bool InputIsTerminal();

}  // namespace tredlix::cli
