/*
 * Sweeps a folder for leftover temporary files, judging type, age and lock on an open descriptor
 * so that they concern one and the same file.
 */
#include "fileio/AbandonedTemporaryFiles.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>

#include "fileio/FileDescriptor.h"
#include "fileio/FolderEntries.h"
#include "fileio/TemporaryName.h"

namespace tredlix {
namespace {

constexpr std::time_t MinimumAge = 60;

void RemoveIfAbandoned(const std::filesystem::path& path, std::time_t now) {
  // O_NONBLOCK keeps the open from waiting on a FIFO, and O_NOFOLLOW makes it fail on a link.
  const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  struct stat opened {};
  if (!file || ::fstat(file.Get(), &opened) != 0 || !S_ISREG(opened.st_mode)) return;
  // A modification time in the future gives a negative age and counts as too young.
  if (now - opened.st_mtim.tv_sec < MinimumAge) return;
  if (::flock(file.Get(), LOCK_EX | LOCK_NB) != 0) return;  // in use
  // The name may have passed to another file since the open.
  struct stat current {};
  // Still the same file at that name.
  if (::lstat(path.c_str(), &current) == 0 && current.st_dev == opened.st_dev && current.st_ino == opened.st_ino) {
    ::unlink(path.c_str());
  }
}

}  // namespace

void RemoveAbandonedTemporaryFiles(const std::filesystem::path& folder) {
  const std::time_t now = std::time(nullptr);
  const auto entries = ListFolder(folder);
  if (!entries) return;
  for (const FolderEntry& entry : *entries) {
    if (entry.Kind == EntryKind::RegularFile && IsTemporaryName(entry.Name))
      RemoveIfAbandoned(folder / entry.Name, now);
  }
}

}  // namespace tredlix
