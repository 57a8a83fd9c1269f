#include "fileio/TemporaryFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <random>

#include "fileio/FileError.h"

namespace tredlix {
namespace {

constexpr int NameAttempts = 100;

std::string NameIn(const std::filesystem::path& folder, std::uint32_t salt) {
  char name[24];
  std::snprintf(name, sizeof name, ".tredlix%08X", static_cast<unsigned>(salt));
  return (folder / name).string();
}

}  // namespace

TemporaryFile::TemporaryFile(const std::filesystem::path& folder, std::error_code& error) : folder_(folder) {
  std::random_device random;
  for (int attempt = 0; attempt < NameAttempts; ++attempt) {
    path_ = NameIn(folder, random());
    const InterruptCleanup::Hold hold;
    errno = 0;
    file_ = FileDescriptor(::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (file_) {
      cleanup_.Arm(path_.c_str());
      created_ = true;
      error.clear();
      return;
    }
    error = LastSystemError();
    if (errno != EEXIST) return;
  }
}

TemporaryFile::~TemporaryFile() {
  if (!created_) return;
  static_cast<void>(file_.Close());
  const InterruptCleanup::Hold hold;
  ::unlink(path_.c_str());
  cleanup_.Disarm();
}

std::error_code TemporaryFile::Replace(const std::filesystem::path& target) {
  // Synced before the rename, so that after a power cut the target holds the old or the new
  // contents, never an empty file.
  errno = 0;
  if (::fsync(file_.Get()) != 0) return LastSystemError();
  if (const std::error_code error = file_.Close()) return error;
  if (const std::error_code error = RenameOrRemove(target)) return error;
  SyncFolder();
  return {};
}

std::error_code TemporaryFile::RenameOrRemove(const std::filesystem::path& target) {
  const InterruptCleanup::Hold hold;
  errno = 0;
  std::error_code error;
  if (::rename(path_.c_str(), target.c_str()) != 0) {
    error = LastSystemError();
    ::unlink(path_.c_str());
  }
  cleanup_.Disarm();
  created_ = false;
  return error;
}

void TemporaryFile::SyncFolder() const {
  // The new name is in place; a folder that cannot be synced (some file systems refuse)
  // leaves it as durable as the system makes it, which is no reason to report a failure.
  const FileDescriptor folder(::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder) ::fsync(folder.Get());
}

}  // namespace tredlix
