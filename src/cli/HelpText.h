#pragma once

#include <string>

#include "cli/CommandTable.h"

namespace tredlix::cli {

std::string ToolHelp();
std::string CommandHelp(const CommandEntry& entry);
std::string VersionText();
// The hint after a usage error.
std::string UsageHint();

}  // namespace tredlix::cli
