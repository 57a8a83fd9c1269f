#pragma once

#include <filesystem>
#include <optional>

namespace tredlix {

// The path an environment variable names, as the system holds it: on Windows read in UTF-16,
// since the narrow environment replaces what the ANSI code page lacks (a Japanese folder name
// on an English system). Nothing when the variable is unset or empty.
std::optional<std::filesystem::path> PathFromEnvironment(const char* name);

}  // namespace tredlix
