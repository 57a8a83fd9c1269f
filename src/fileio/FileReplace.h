#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

#include "base/Result.h"

namespace tredlix {

// Writes the bytes to a new file beside the target and renames it over the
// target, so that a save that fails half-way leaves the old file as it was.
// A symbolic link is followed: the file it points to is replaced and the link stays.
// An existing target must be a regular file (FileError::NotRegularFile otherwise,
// EISDIR for a folder) that is writable, as for an overwrite in place; the new file
// takes its mode, and its owner and group as far as the process may set them (on Windows:
// its hidden, system, archive and not-indexed attributes). On Windows a link must lead to an
// existing file, and devices (CON, NUL, \\.\...), junctions, mount points and sockets are refused
// like other entries that are no regular file (see EntryKind).
Result<void, std::error_code> ReplaceFileContents(const std::filesystem::path& path, std::string_view bytes);

}  // namespace tredlix
