#include "fileio/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <utility>

#include "fileio/FileError.h"
#include "fileio/RegularFile.h"

namespace tredlix {
namespace {

// Each retry means another program replaced the file meanwhile; so many in a row do not happen
// while the programs make progress.
constexpr int LockAttempts = 1000;

FileStamp StampOf(const struct stat& status) {
  return {status.st_dev, status.st_ino, status.st_size, status.st_mtim, status.st_ctim};
}

bool SameTime(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

}  // namespace

bool FileStamp::operator==(const FileStamp& other) const {
  return Device == other.Device && Inode == other.Inode && Size == other.Size && SameTime(Modified, other.Modified) &&
         SameTime(Changed, other.Changed);
}

LockedFile LockedFile::Lock(const std::filesystem::path& path, std::error_code& error) {
  for (int attempt = 0; attempt < LockAttempts; ++attempt) {
    struct stat opened {};
    FileDescriptor file = OpenRegularFile(path, O_RDONLY, opened, error);
    if (!file) return {};
    int locked = 0;
    do {
      errno = 0;
      locked = ::flock(file.Get(), LOCK_EX);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
      error = LastSystemError();
      return {};
    }
    struct stat current {};
    if (::stat(path.c_str(), &current) == 0 && current.st_dev == opened.st_dev && current.st_ino == opened.st_ino) {
      // Taken again: the file may have changed while the lock was awaited.
      if (::fstat(file.Get(), &current) != 0) {
        error = LastSystemError();
        return {};
      }
      LockedFile lockedFile;
      lockedFile.file_ = std::move(file);
      lockedFile.stamp_ = StampOf(current);
      return lockedFile;
    }
  }
  error = std::make_error_code(std::errc::resource_unavailable_try_again);
  return {};
}

FileRead LockedFile::Read(std::size_t limit) const { return ReadOpenFile(file_.Get(), limit); }

}  // namespace tredlix
