#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <system_error>

namespace tredlix {

// A whole file read into memory, or why not.
struct FileRead {
  std::string Bytes;  // empty on error
  std::error_code Error;
  std::size_t Limit = 0;

  // The error for a person: the system's text, with the limit for a file that is too large.
  std::string Reason() const;
};

// Reads at most `limit` bytes of an open file from its start; a longer file is refused
// as FileError::TooLarge without reading the rest.
FileRead ReadOpenFile(int fd, std::size_t limit);

// The same for the regular file at the path (see OpenRegularFile).
FileRead ReadRegularFile(const std::filesystem::path& path, std::size_t limit);

}  // namespace tredlix
