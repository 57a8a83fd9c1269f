/*
 * Moves an entry with the C library's rename, which on POSIX replaces the target atomically, so it
 * is tried once.
 */
#include <cerrno>
#include <cstdio>

#include "fileio/FileError.h"
#include "fileio/FileMove.h"

namespace tredlix {

std::error_code MoveReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
  errno = 0;
  return std::rename(from.c_str(), to.c_str()) == 0 ? std::error_code() : LastSystemError();
}

}  // namespace tredlix
