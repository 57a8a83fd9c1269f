#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <system_error>

namespace tredlix {

// ".tredlix" and eight upper-case hexadecimal digits: the names of the files this program
// writes before they take their place, and of earlier files it keeps until a change is whole.
// The name is looked at as the system gives it, never converted: one that is no valid UTF-16 or
// UTF-8 is just no temporary name.
bool IsTemporaryName(const std::filesystem::path& fileName);

// How many fresh names a creation tries while each one is taken already.
inline constexpr int TemporaryNameAttempts = 100;

// A fresh temporary name, drawn at random.
std::string NewTemporaryName();

// Calls `create` with fresh temporary names in the folder until it succeeds or fails otherwise
// than with EEXIST. Its result (a descriptor, or 0) and the path taken; -1 and the reason on failure.
int CreateUnderTemporaryName(const std::filesystem::path& folder, std::string& path, std::error_code& error,
                             const std::function<int(const char* path)>& create);

}  // namespace tredlix
