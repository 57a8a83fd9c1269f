#include "fileio/FileReplace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "fileio/AbandonedTemporaryFiles.h"
#include "fileio/FileError.h"
#include "fileio/RegularFile.h"
#include "fileio/TemporaryFile.h"

namespace tredlix {
namespace {

// As many links as the system itself follows in one path.
constexpr int MaxLinksFollowed = 40;

std::filesystem::path FolderOf(const std::filesystem::path& target) {
  return target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
}

// The path a chain of symbolic links ends at; the last one may point to nothing yet.
std::filesystem::path FollowLinks(std::filesystem::path path, std::error_code& error) {
  for (int followed = 0; followed < MaxLinksFollowed; ++followed) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return path;
    const std::filesystem::path link = std::filesystem::read_symlink(path, error);
    if (error) return {};
    path = link.is_absolute() ? link : FolderOf(path) / link;
  }
  error = std::make_error_code(std::errc::too_many_symbolic_link_levels);
  return {};
}

}  // namespace

Result<void, std::error_code> ReplaceFileContents(const std::filesystem::path& path, std::string_view bytes) {
  std::error_code error;
  const std::filesystem::path target = FollowLinks(path, error);
  if (error) return Fail(error);

  // An existing target must be a regular file we may write, as for an overwrite in place.
  struct stat existing {};
  const bool exists = static_cast<bool>(OpenRegularFile(target, O_WRONLY, existing, error));
  if (error && error != std::errc::no_such_file_or_directory) return Fail(error);

  RemoveAbandonedTemporaryFiles(FolderOf(target));
  TemporaryFile temporary(FolderOf(target), exists ? &existing : nullptr, error);
  if (error) return Fail(error);
  if ((error = temporary.Write(bytes)) || (error = temporary.Replace(target))) return Fail(error);
  return {};
}

}  // namespace tredlix
