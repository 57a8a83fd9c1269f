#include "fileio/BoundedRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "fileio/FileError.h"
#include "fileio/RegularFile.h"

namespace tredlix {
namespace {

std::string SizeText(std::size_t bytes) {
  constexpr std::size_t KiB = 1024;
  constexpr std::size_t MiB = 1024 * KiB;
  if (bytes % MiB == 0) return std::to_string(bytes / MiB) + " MiB";
  if (bytes % KiB == 0) return std::to_string(bytes / KiB) + " KiB";
  return std::to_string(bytes) + " bytes";
}

}  // namespace

std::string FileRead::Reason() const {
  if (Error == FileError::TooLarge) return Error.message() + " (more than " + SizeText(Limit) + ")";
  return Error.message();
}

FileRead ReadOpenFile(int fd, std::size_t limit) {
  FileRead read{{}, {}, limit};
  struct stat status {};
  const std::size_t size = ::fstat(fd, &status) == 0 ? static_cast<std::size_t>(std::max<off_t>(status.st_size, 0)) : 0;
  if (size > limit) {
    read.Error = FileError::TooLarge;
    return read;
  }
  // One byte beyond the expected end tells a file that grew since the fstat.
  read.Bytes.resize(size + 1);
  std::size_t filled = 0;
  for (;;) {
    if (filled == read.Bytes.size()) {
      if (filled > limit) {
        read.Error = FileError::TooLarge;
        read.Bytes.clear();
        return read;
      }
      read.Bytes.resize(std::min(2 * filled, limit + 1));
    }
    errno = 0;
    const ssize_t count =
        ::pread(fd, read.Bytes.data() + filled, read.Bytes.size() - filled, static_cast<off_t>(filled));
    if (count == 0) break;
    if (count < 0) {
      if (errno == EINTR) continue;
      read.Error = LastSystemError();
      read.Bytes.clear();
      return read;
    }
    filled += static_cast<std::size_t>(count);
  }
  read.Bytes.resize(filled);
  return read;
}

FileRead ReadRegularFile(const std::filesystem::path& path, std::size_t limit) {
  struct stat status {};
  std::error_code error;
  const FileDescriptor file = OpenRegularFile(path, O_RDONLY, status, error);
  if (!file) return {{}, error, limit};
  return ReadOpenFile(file.Get(), limit);
}

}  // namespace tredlix
