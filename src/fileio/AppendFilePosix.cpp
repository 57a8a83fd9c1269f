/*
 * Appends with a single write on an O_APPEND descriptor, so the bytes go to the file's end even if
 * another process has added to it since the open.
 */
#include <fcntl.h>
#include <unistd.h>

#include "fileio/AppendFile.h"
#include "fileio/RegularFile.h"

namespace tredlix {

bool AppendToRegularFile(const std::filesystem::path& path, std::string_view bytes) {
  struct stat status {};
  std::error_code error;
  const FileDescriptor file = OpenRegularFile(path, O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW, status, error);
  return file && ::write(file.Get(), bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
}

}  // namespace tredlix
