/*
 * Opens a regular file by path, or takes an open descriptor, and gives ReadBounded a callback that
 * repeats interrupted reads and reports errno as an error code.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "fileio/BoundedRead.h"
#include "fileio/FileError.h"
#include "fileio/RegularFile.h"

namespace tredlix {

FileRead ReadOpenFile(int fd, std::size_t limit) {
  struct stat status {};
  // When fstat fails the size counts as 0, and the buffer grows from one byte as data arrives.
  const std::size_t size = ::fstat(fd, &status) == 0 ? static_cast<std::size_t>(std::max<off_t>(status.st_size, 0)) : 0;
  return ReadBounded(size, limit, [fd](char* into, std::size_t count, std::uint64_t offset, std::error_code& error) {
    for (;;) {
      errno = 0;
      // pread leaves the descriptor's own position alone, so reading starts at byte 0 whatever was
      // read before.
      const ssize_t read = ::pread(fd, into, count, static_cast<off_t>(offset));
      if (read < 0 && errno == EINTR) continue;
      if (read < 0) error = LastSystemError();
      return static_cast<std::int64_t>(read);
    }
  });
}

FileRead ReadRegularFile(const std::filesystem::path& path, std::size_t limit) {
  struct stat status {};
  std::error_code error;
  const FileDescriptor file = OpenRegularFile(path, O_RDONLY, status, error);
  if (!file) return Fail(FileReadError{error, limit});
  return ReadOpenFile(file.Get(), limit);
}

}  // namespace tredlix
