#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "fileio/FileDescriptor.h"
#include "fileio/FileMove.h"
#include "fileio/InterruptCleanup.h"

namespace tredlix {

// A new, empty file in a folder under a short name of fixed length (".tredlix" and eight
// hexadecimal digits), so that it fits wherever the target's name fits. It is created with
// mode 0600 and given its final owner, group and mode before anything is written, so that
// its contents are never readable by more users than the file it replaces. It is locked
// (flock, see LockForSave) while it lives, which tells it from one a killed process left behind
// (see RemoveAbandonedTemporaryFiles). Removed again unless it is renamed over the target, also
// when a signal ends the process first (see InterruptCleanup); what SIGKILL or a crash leaves
// behind, a later change in the folder removes.
class TemporaryFile {
 public:
  // `replaced`: the status of the regular file it will replace, whose owner, group and mode it
  // takes as far as the process may set them; null for a new file, which takes the mode the
  // umask gives.
  TemporaryFile(const std::filesystem::path& folder, const struct stat* replaced, std::error_code& error);
  ~TemporaryFile();
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  std::error_code Write(std::string_view bytes);
  // Syncs the file to the disk: after a power cut the target holds the old or the new contents,
  // never an empty file.
  std::error_code Sync();
  // Syncs, renames it over the target (which must be in the folder) and syncs the folder. A file
  // that cannot take the target's place is removed.
  std::error_code Replace(const std::filesystem::path& target);
  // Renames the synced file to the target with `move` and leaves it there: from then on it is the caller's.
  std::error_code MoveTo(const std::filesystem::path& target, const MoveEntry& move = MoveReplacing);

 private:
  void Remove();

  InterruptCleanup cleanup_;
  std::filesystem::path folder_;
  std::string path_;
  FileDescriptor file_;
  bool created_ = false;  // and not yet renamed or removed
};

// Syncs a folder's entries to the disk. A folder that cannot be synced (some file systems refuse)
// leaves them as durable as the system makes them, which is no reason to report a failure.
void SyncFolder(const std::filesystem::path& folder);

}  // namespace tredlix
