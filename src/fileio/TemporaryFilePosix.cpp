#include "fileio/TemporaryFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "fileio/FileError.h"
#include "fileio/SaveLock.h"
#include "fileio/TemporaryName.h"

namespace tredlix {
namespace {

mode_t NewFileMode() {
  // The umask can only be read by setting it; once per process, before any other thread writes files.
  static const mode_t mask = [] {
    const mode_t current = ::umask(077);
    ::umask(current);
    return current;
  }();
  return static_cast<mode_t>(0666 & ~mask);
}

std::error_code TakeOwnerAndMode(int fd, const struct stat* replaced) {
  errno = 0;
  if (!replaced) return ::fchmod(fd, NewFileMode()) == 0 ? std::error_code() : LastSystemError();
  // Only root may hand a file to another owner; anyone else keeps what the system allows.
  // The owner goes first: a change of owner clears the set-ID bits of the mode.
  [[maybe_unused]] const int ownerTaken = ::fchown(fd, replaced->st_uid, replaced->st_gid);
  return ::fchmod(fd, replaced->st_mode & 07777) == 0 ? std::error_code() : LastSystemError();
}

}  // namespace

TemporaryFile::TemporaryFile(const std::filesystem::path& folder, const struct stat* replaced, std::error_code& error)
    : folder_(folder) {
  {
    const InterruptCleanup::Hold hold;
    file_ = FileDescriptor(CreateUnderTemporaryName(folder, path_, error, [](const char* path) {
      return ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    }));
    if (!file_) return;
    cleanup_.Arm(path_.c_str());
    created_ = true;
  }
  if ((error = LockForSave(file_.Get(), LOCK_EX | LOCK_NB))) return;
  error = TakeOwnerAndMode(file_.Get(), replaced);
}

TemporaryFile::~TemporaryFile() {
  if (created_) Remove();
}

void TemporaryFile::Remove() {
  const InterruptCleanup::Hold hold;
  ::unlink(path_.c_str());
  static_cast<void>(file_.Close());
  cleanup_.Disarm();
  created_ = false;
}

std::error_code TemporaryFile::Write(std::string_view bytes) {
  while (!bytes.empty()) {
    errno = 0;
    const ssize_t written = ::write(file_.Get(), bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return LastSystemError();
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return {};
}

std::error_code TemporaryFile::Sync() {
  errno = 0;
  return ::fsync(file_.Get()) == 0 ? std::error_code() : LastSystemError();
}

std::error_code TemporaryFile::Replace(const std::filesystem::path& target) {
  if (const std::error_code error = Sync()) return error;
  if (const std::error_code error = MoveTo(target)) {
    Remove();
    return error;
  }
  SyncFolder(folder_);
  return {};
}

std::error_code TemporaryFile::MoveTo(const std::filesystem::path& target, const MoveEntry& move) {
  const InterruptCleanup::Hold hold;
  if (const std::error_code error = move(path_, target)) return error;
  // The contents are synced: a failing close loses nothing. It also ends the lock.
  static_cast<void>(file_.Close());
  cleanup_.Disarm();
  created_ = false;
  return {};
}

void SyncFolder(const std::filesystem::path& folder) {
  const FileDescriptor opened(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (opened) ::fsync(opened.Get());
}

}  // namespace tredlix
