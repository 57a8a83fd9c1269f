#pragma once

#include <filesystem>
#include <string_view>

namespace tredlix {

// Appends the bytes to the regular file at the path, creating it when missing. Never through a
// symbolic link (the bytes would land in whatever file it names) and never to a FIFO, a device or
// anything else that could hold the caller up; false when nothing was written.
bool AppendToRegularFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace tredlix
