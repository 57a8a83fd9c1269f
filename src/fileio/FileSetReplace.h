#pragma once

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "base/Result.h"
#include "fileio/FileMove.h"

namespace tredlix {

struct NewFileContents {
  std::filesystem::path Path;
  std::string Bytes;
};

// An earlier file that the taking back of a failed change could not move back to its name.
struct EarlierFileSetAside {
  std::filesystem::path Name;      // where it was, which now holds the new file
  std::filesystem::path StandsAt;  // where it is now: its recovery name, or a temporary name
};

// Why a file set was left as it was, and what of it could not be put back.
struct FileSetFailure {
  std::error_code Error;
  std::filesystem::path Path;  // the name the failure concerns
  // Empty when the folder holds what it held before; otherwise the user must be told these.
  std::vector<EarlierFileSetAside> SetAside;
};

// Writes the files and removes the `removed` ones, all in one folder, all or nothing, in this order:
// 1. every new file is written and synced under a temporary name;
// 2. each entry at a name to write or remove is kept under a temporary name as well (a hard link),
//    then the new file is renamed to the name, or the entry to remove is unlinked; the folder is synced;
// 3. only then are the kept entries removed.
// A failure at any step takes back what was done, so that the folder holds what it held before;
// an earlier file that cannot be moved back is never removed (see FileSetFailure::SetAside).
// The signals of InterruptCleanup wait until the change is whole or taken back; SIGKILL can leave it
// half done. Entries are replaced themselves: a symbolic link gives way to the new file and is never
// followed; any other entry that is not a regular file, and a removal of anything but a regular file,
// is refused before anything is written (EISDIR for a folder, FileError::NotRegularFile otherwise).
// A new file takes the owner, group and mode of the regular file it replaces. At most eight new files.
// On Windows the same steps use CreateHardLinkW, MoveReplacing and DeleteFileW; the console's Ctrl+C,
// Ctrl+Break and close wait instead of signals. Windows has no sync of a folder: what carries the
// durability there is the flush of each new file before its move (a move's write-through is
// documented only for moves that copy).
// `move` makes every rename of the change (MoveReplacing but in tests).
Result<void, FileSetFailure> ReplaceFileSet(const std::filesystem::path& folder,
                                            const std::vector<NewFileContents>& files,
                                            const std::vector<std::filesystem::path>& removed,
                                            const MoveEntry& move = MoveReplacing);

}  // namespace tredlix
