#pragma once

#include <filesystem>
#include <system_error>
#include <vector>

#include "base/Result.h"

// Folders as the system sees them, links not followed, on long paths too: std::filesystem of
// MinGW sees no links and stops at 260 characters.
namespace tredlix {

// What an entry is, itself: a symbolic link is not followed. On Windows a symbolic link is a reparse
// point with the symbolic-link tag; another name surrogate (a junction, a mount point, a WSL link)
// and an AF_UNIX socket are Other, and every other reparse point (a OneDrive file, a deduplicated
// or compressed one) is the file or folder it stands for.
enum class EntryKind { Missing, RegularFile, SymbolicLink, Folder, Other };

struct FolderEntry {
  std::filesystem::path Name;  // as the system gives it, never converted to another encoding
  EntryKind Kind;
};

// The entries of a folder but "." and "..", in no order; ENOENT when there is no folder.
Result<std::vector<FolderEntry>, std::error_code> ListFolder(const std::filesystem::path& folder);

// What is at the path; Missing when nothing is.
Result<EntryKind, std::error_code> KindOfEntry(const std::filesystem::path& path);

// What the path leads to, following links: Missing for a dangling link; SymbolicLink never.
Result<EntryKind, std::error_code> KindOfTarget(const std::filesystem::path& path);

// What a symbolic link holds, as written in it (the target need not exist).
Result<std::filesystem::path, std::error_code> LinkTarget(const std::filesystem::path& link);

// Makes the folder and the parents it lacks; a folder already there, or a link to one, is fine.
// ENOTDIR when something else stands at the path or at one of its parents.
Result<void, std::error_code> MakeFolders(const std::filesystem::path& folder);

}  // namespace tredlix
