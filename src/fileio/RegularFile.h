#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <system_error>

#include "fileio/BoundedRead.h"
#include "fileio/FileDescriptor.h"

// The POSIX side of the file layer: regular files opened by path and read through descriptors.
namespace tredlix {

// Why an entry of this status is no regular file: EISDIR for a folder, FileError::NotRegularFile otherwise.
std::error_code NotRegularFileError(const struct stat& status);

// Opens the file at the path with open(2) flags (O_RDONLY, O_WRONLY | O_APPEND | O_CREAT, ...),
// as long as it is a regular file. A folder gives EISDIR; a FIFO, device node or socket gives
// FileError::NotRegularFile without being opened, so that nothing blocks on a FIFO or wakes a
// device. The descriptor does not pass to child processes. `status` receives the file's fstat.
FileDescriptor OpenRegularFile(const std::filesystem::path& path, int flags, struct stat& status,
                               std::error_code& error);

// Reads at most `limit` bytes of an open file from its start (see ReadBounded).
FileRead ReadOpenFile(int fd, std::size_t limit);

}  // namespace tredlix
