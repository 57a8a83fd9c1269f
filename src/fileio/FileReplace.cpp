/*
 * Saves bytes by writing them to a temporary file in the target's own folder and then putting that
 * file at the target's name, so a failed write returns before the target is replaced. The target
 * is first opened for writing as a check, and a regular target's permission bits are copied just
 * before the replacement.
 */
#include "fileio/FileReplace.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "fileio/FileError.h"
#include "fileio/FileHandle.h"
#include "fileio/TemporaryFile.h"

namespace tredlix {
namespace {

std::error_code CheckTargetWritable(const std::filesystem::path& target) {
  std::error_code ignored;
  if (!std::filesystem::exists(std::filesystem::symlink_status(target, ignored))) return {};
  errno = 0;
  // The mode r+b asks for write access without creating or truncating, so the check leaves the
  // contents alone.
  if (!OpenFile(target, "r+b")) return LastSystemError();
  return {};
}

std::error_code WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    errno = 0;
    // A write may take fewer bytes than offered: if 4 of 10 are taken, the next pass offers the
    // other 6.
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return LastSystemError();
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return {};
}

std::filesystem::path FolderOf(const std::filesystem::path& target) {
  return target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
}

}  // namespace

std::error_code ReplaceFileContents(const std::filesystem::path& target, std::string_view bytes) {
  if (const std::error_code error = CheckTargetWritable(target)) return error;

  std::error_code error;
  TemporaryFile temporary(FolderOf(target), error);
  if (error) return error;
  if ((error = WriteAll(temporary.Fd(), bytes))) return error;

  struct stat existing {};
  if (::stat(target.c_str(), &existing) == 0 && S_ISREG(existing.st_mode)) {
    ::fchmod(temporary.Fd(), existing.st_mode & 07777);
  }
  return temporary.Replace(target);
}

}  // namespace tredlix
