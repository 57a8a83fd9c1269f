#pragma once

#include "cli/CliEnvironment.h"
#include "cli/CommandLine.h"

namespace tredlix::cli {

// What each command runs, as the command table names it; each returns the exit status.
int RunList(CliEnvironment& env, const CommandLine& line);
int RunShow(CliEnvironment& env, const CommandLine& line);
int RunDescribe(CliEnvironment& env, const CommandLine& line);
int RunSave(CliEnvironment& env, const CommandLine& line);
int RunLoad(CliEnvironment& env, const CommandLine& line);
int RunReset(CliEnvironment& env, const CommandLine& line);
int RunBackup(CliEnvironment& env, const CommandLine& line);
int RunRestore(CliEnvironment& env, const CommandLine& line);
int RunWatch(CliEnvironment& env, const CommandLine& line);
int RunUdevRule(CliEnvironment& env, const CommandLine& line);

}  // namespace tredlix::cli
