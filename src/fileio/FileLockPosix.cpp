/*
 * Takes an exclusive flock on the file at a path and stamps the file's state once the lock is
 * held. The descriptor kept in Held carries the lock, so the lock lasts as long as the LockedFile
 * that owns it. Read uses that same descriptor and so reads the locked file, even if the path has
 * come to name another.
 */
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>
#include <utility>

#include "fileio/FileError.h"
#include "fileio/FileLock.h"
#include "fileio/RegularFile.h"

namespace tredlix {
namespace {

// Each retry means another program replaced the file meanwhile; so many in a row do not happen
// while the programs make progress.
constexpr int LockAttempts = 1000;

std::int64_t Nanoseconds(const timespec& time) {
  // Two seconds and 5 ns give 2000000005.
  return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

FileStamp StampOf(const struct stat& status) {
  return {status.st_dev, status.st_ino, status.st_size, Nanoseconds(status.st_mtim), Nanoseconds(status.st_ctim)};
}

}  // namespace

struct LockedFile::Held {
  FileDescriptor File;
};

// Defaulted here because unique_ptr needs the complete Held to delete it.
LockedFile::LockedFile() = default;
LockedFile::~LockedFile() = default;
LockedFile::LockedFile(LockedFile&& other) noexcept = default;
LockedFile& LockedFile::operator=(LockedFile&& other) noexcept = default;

Result<LockedFile, std::error_code> LockedFile::Lock(const std::filesystem::path& path) {
  for (int attempt = 0; attempt < LockAttempts; ++attempt) {
    struct stat opened {};
    std::error_code error;
    FileDescriptor file = OpenRegularFile(path, O_RDONLY, opened, error);
    if (!file) return Fail(error);
    int locked = 0;
    do {
      errno = 0;
      locked = ::flock(file.Get(), LOCK_EX);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) return Fail(LastSystemError());
    struct stat current {};
    // A rename during the wait leaves the lock on a file no longer at the path; the descriptor is
    // then closed, which releases it, and the new file is tried.
    if (::stat(path.c_str(), &current) == 0 && current.st_dev == opened.st_dev && current.st_ino == opened.st_ino) {
      // Taken again: the file may have changed while the lock was awaited.
      if (::fstat(file.Get(), &current) != 0) return Fail(LastSystemError());
      LockedFile lockedFile;
      lockedFile.held_ = std::make_unique<Held>(Held{std::move(file)});
      lockedFile.stamp_ = StampOf(current);
      return lockedFile;
    }
  }
  return Fail(std::make_error_code(std::errc::resource_unavailable_try_again));
}

// Needs a LockedFile that Lock returned: held_ is null in a default-constructed or moved-from one.
FileRead LockedFile::Read(std::size_t limit) const { return ReadOpenFile(held_->File.Get(), limit); }

}  // namespace tredlix
