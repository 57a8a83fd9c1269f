#pragma once

#include <filesystem>

namespace tredlix {

// Removes the temporary files of this program (see IsTemporaryName) that a process ended by
// SIGKILL or a power cut left in the folder: regular files that no process holds locked and
// that are older than a minute (a file just created is not locked yet). A file that cannot be
// locked at all (a file system without locks) may belong to a save in progress and stays, as
// do links and other entries under such names; a folder that cannot be read is left as it is.
// On Windows "locked" is "open", and a file with another name as well stays (an earlier file that
// a change of a file set keeps, until its name goes to the new file and the change holds it open).
void RemoveAbandonedTemporaryFiles(const std::filesystem::path& folder);

}  // namespace tredlix
