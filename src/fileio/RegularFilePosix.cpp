/*
 * Opens a path only if it is a regular file, checking by path before the open and by descriptor
 * after it.
 */
#include "fileio/RegularFile.h"

#include <fcntl.h>

#include <cerrno>

#include "fileio/FileError.h"

namespace tredlix {
std::error_code NotRegularFileError(const struct stat& status) {
  if (S_ISDIR(status.st_mode)) return {EISDIR, std::generic_category()};
  return FileError::NotRegularFile;
}

FileDescriptor OpenRegularFile(const std::filesystem::path& path, int flags, struct stat& status,
                               std::error_code& error) {
  error.clear();
  const bool followLinks = (flags & O_NOFOLLOW) == 0;
  // A failure is not reported here: with O_CREAT the open may still create the file, and otherwise
  // it gives the error itself.
  const int found = followLinks ? ::stat(path.c_str(), &status) : ::lstat(path.c_str(), &status);
  if (found == 0 && !S_ISREG(status.st_mode) && !S_ISLNK(status.st_mode)) {  // a link: open refuses it
    error = NotRegularFileError(status);
    return {};
  }
  errno = 0;
  // O_NONBLOCK: something may take the path's place between the check and the open.
  FileDescriptor file(::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666));
  if (!file) {
    error = LastSystemError();
    return {};
  }
  // Overwrites the earlier status, so the caller gets that of the file really opened.
  if (::fstat(file.Get(), &status) != 0) {
    error = LastSystemError();
    return {};
  }
  if (!S_ISREG(status.st_mode)) {
    error = NotRegularFileError(status);
    return {};
  }
  return file;
}

}  // namespace tredlix
