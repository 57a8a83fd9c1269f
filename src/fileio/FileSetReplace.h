#pragma once

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "base/Result.h"

namespace tredlix {

struct NewFileContents {
  std::filesystem::path Path;
  std::string Bytes;
};

// Why a file set was left as it was.
struct FileSetFailure {
  std::error_code Error;
  std::filesystem::path Path;  // the name the failure concerns
};

// Writes the files and removes the `removed` ones, all in one folder, all or nothing, in this order:
// 1. every new file is written and synced under a temporary name;
// 2. each entry at a name to write or remove is kept under a temporary name as well (a hard link),
//    then the new file is renamed to the name, or the entry to remove is unlinked; the folder is synced;
// 3. only then are the kept entries removed.
// A failure at any step takes back what was done, so that the folder holds what it held before.
// The signals of InterruptCleanup wait until the change is whole or taken back; SIGKILL can leave it
// half done. Entries are replaced themselves: a symbolic link gives way to the new file and is never
// followed; any other entry that is not a regular file, and a removal of anything but a regular file,
// is refused before anything is written (EISDIR for a folder, FileError::NotRegularFile otherwise).
// A new file takes the owner, group and mode of the regular file it replaces. At most eight new files.
// On Windows the same steps use CreateHardLinkW, MoveFileExW and DeleteFileW; the console's Ctrl+C,
// Ctrl+Break and close wait instead of signals; there is no folder to sync (the moves write
// through), and kept entries are not held open, since Windows renames no file over an open one.
Result<void, FileSetFailure> ReplaceFileSet(const std::filesystem::path& folder,
                                            const std::vector<NewFileContents>& files,
                                            const std::vector<std::filesystem::path>& removed);

}  // namespace tredlix
