#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>

#include "base/Result.h"

namespace tredlix {

// Why a file was not read whole.
struct FileReadError {
  std::error_code Error;
  std::size_t Limit = 0;  // the reader's limit, for a file that is too large

  // The error for a person: the system's text, with the limit for a file that is too large.
  std::string Reason() const;
};

// A whole file read into memory, or why not.
using FileRead = Result<std::string, FileReadError>;

// "64 KiB", "1 MiB": a limit as people write it.
std::string SizeText(std::size_t bytes);

// Reads the regular file at the path, at most `limit` bytes from its start; a longer file is
// refused as FileError::TooLarge without reading the rest. Anything but a regular file is
// refused without being read (see the platform's opening rules).
FileRead ReadRegularFile(const std::filesystem::path& path, std::size_t limit);

// Reads `count` bytes at `offset` of an open file into `into`: the bytes read (0 at the end),
// or a negative number and the reason.
using ReadAt = std::function<std::int64_t(char* into, std::size_t count, std::uint64_t offset, std::error_code& error)>;

// The bounded read of an open file whose size was `size` when it was opened; a file that grew
// beyond the limit since is refused as well.
FileRead ReadBounded(std::size_t size, std::size_t limit, const ReadAt& readAt);

}  // namespace tredlix
