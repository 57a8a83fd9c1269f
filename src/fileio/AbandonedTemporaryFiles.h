#pragma once

#include <filesystem>

namespace tredlix {

// Removes the temporary files of this program (see IsTemporaryName) that a process ended by
// SIGKILL or a power cut left in the folder: regular files that no process holds locked and
// that are older than a minute (a file just created is not locked yet). Links and other
// entries under such names stay; a folder that cannot be read is left as it is.
void RemoveAbandonedTemporaryFiles(const std::filesystem::path& folder);

}  // namespace tredlix
