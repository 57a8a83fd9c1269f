#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

namespace tredlix {

// Writes the bytes to a new file beside the target and renames it over the
// target, so that a save that fails half-way leaves the old file as it was.
// An existing target must be writable, as for an overwrite in place.
std::error_code ReplaceFileContents(const std::filesystem::path& target, std::string_view bytes);

}  // namespace tredlix
