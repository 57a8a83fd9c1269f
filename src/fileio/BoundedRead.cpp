#include "fileio/BoundedRead.h"

#include <algorithm>

#include "fileio/FileError.h"

namespace tredlix {

std::string SizeText(std::size_t bytes) {
  constexpr std::size_t KiB = 1024;
  constexpr std::size_t MiB = 1024 * KiB;
  if (bytes % MiB == 0) return std::to_string(bytes / MiB) + " MiB";
  if (bytes % KiB == 0) return std::to_string(bytes / KiB) + " KiB";
  return std::to_string(bytes) + " bytes";
}

std::string FileRead::Reason() const {
  if (Error == FileError::TooLarge) return Error.message() + " (more than " + SizeText(Limit) + ")";
  return Error.message();
}

FileRead ReadBounded(std::size_t size, std::size_t limit, const ReadAt& readAt) {
  FileRead read{{}, {}, limit};
  if (size > limit) {
    read.Error = FileError::TooLarge;
    return read;
  }
  // One byte beyond the expected end tells a file that grew since it was opened.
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
    std::error_code error;
    const std::int64_t count = readAt(read.Bytes.data() + filled, read.Bytes.size() - filled, filled, error);
    if (count == 0) break;
    if (count < 0) {
      read.Error = error;
      read.Bytes.clear();
      return read;
    }
    filled += static_cast<std::size_t>(count);
  }
  read.Bytes.resize(filled);
  return read;
}

}  // namespace tredlix
