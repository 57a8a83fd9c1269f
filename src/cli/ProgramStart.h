#pragma once

#include <string>
#include <vector>

// What tredlixctl sets up before it runs a command; one implementation per platform.
namespace tredlix::cli {

// Makes the standard streams safe to use: a stream the caller closed fails every write instead
// of lending its number to a file opened later, a closed pipe is reported as lost output, and
// text reaches a Windows console as UTF-8.
void PrepareStandardStreams();

// The command line's arguments after the program name, in UTF-8 (on Windows read as UTF-16,
// so that names in any language arrive whole).
std::vector<std::string> ProgramArguments(int argc, char** argv);

bool InputIsTerminal();

}  // namespace tredlix::cli
