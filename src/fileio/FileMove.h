#pragma once

#include <filesystem>
#include <functional>
#include <system_error>

namespace tredlix {

// Renames an entry to another name in the same folder, replacing whatever entry is there.
using MoveEntry = std::function<std::error_code(const std::filesystem::path& from, const std::filesystem::path& to)>;

// The system's rename. On Windows another program that holds the target open (the search indexer,
// antivirus, a sync client) makes a rename fail for a moment: it is tried again for about 1.5 s
// (see RetryWhileHeldOpen), with the POSIX semantics of Windows 10 1809 and later on NTFS, which
// replace a target that others hold open, and MoveFileExW where those are not offered.
std::error_code MoveReplacing(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace tredlix
