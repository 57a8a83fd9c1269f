/*
 * Reads an open file into a string through a callback that takes an offset, and puts a refusal
 * into words, naming the limit when the file is too long.
 */
#include "fileio/BoundedRead.h"

#include <algorithm>

#include "fileio/FileError.h"

namespace tredlix {

std::string SizeText(std::size_t bytes) {
  constexpr std::size_t KiB = 1024;
  constexpr std::size_t MiB = 1024 * KiB;
  // The largest unit that divides evenly is used: 1048576 gives "1 MiB", 65536 "64 KiB" and 1500
  // "1500 bytes".
  if (bytes % MiB == 0) return std::to_string(bytes / MiB) + " MiB";
  if (bytes % KiB == 0) return std::to_string(bytes / KiB) + " KiB";
  return std::to_string(bytes) + " bytes";
}

std::string FileReadError::Reason() const {
  if (Error == FileError::TooLarge) return Error.message() + " (more than " + SizeText(Limit) + ")";
  return Error.message();
}

FileRead ReadBounded(std::size_t size, std::size_t limit, const ReadAt& readAt) {
  if (size > limit) return Fail(FileReadError{FileError::TooLarge, limit});
  // One byte beyond the expected end tells a file that grew since it was opened.
  std::string bytes(size + 1, '\0');
  std::size_t filled = 0;
  for (;;) {
    if (filled == bytes.size()) {
      if (filled > limit) return Fail(FileReadError{FileError::TooLarge, limit});
      // With a size of 60 and a limit of 100 the buffer goes from 61 to 101 bytes; filling the
      // 101st proves the file too long.
      bytes.resize(std::min(2 * filled, limit + 1));
    }
    std::error_code error;
    const std::int64_t count = readAt(bytes.data() + filled, bytes.size() - filled, filled, error);
    if (count == 0) break;
    if (count < 0) return Fail(FileReadError{error, limit});
    filled += static_cast<std::size_t>(count);
  }
  bytes.resize(filled);
  return bytes;
}

}  // namespace tredlix
