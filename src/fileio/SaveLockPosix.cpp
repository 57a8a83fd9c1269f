/*
 * Takes a flock, repeating interrupted calls and treating a file system without lock support as
 * success.
 */
#include <sys/file.h>

#include <cerrno>

#include "fileio/FileError.h"
#include "fileio/SaveLock.h"

namespace tredlix {

std::error_code LockForSave(int fd, int operation) {
  int locked = 0;
  do {
    locked = ::flock(fd, operation);
  } while (locked != 0 && errno == EINTR);
  if (locked == 0 || errno == ENOLCK || errno == EOPNOTSUPP || errno == ENOSYS) return {};
  return LastSystemError();
}

}  // namespace tredlix
