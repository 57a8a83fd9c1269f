/*
 * Replaces a file's contents through a temporary file in the folder of the target that FollowLink
 * finds. The steps report through one shared error variable, and the new contents reach the
 * target's name only in the last of them.
 */
#include "fileio/AbandonedTemporaryFiles.h"
#include "fileio/FileHandleWindows.h"
#include "fileio/FileReplace.h"
#include "fileio/TemporaryFileWindows.h"

namespace tredlix {
namespace {

std::filesystem::path FolderOf(const std::filesystem::path& target) {
  return target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
}

}  // namespace

Result<void, std::error_code> ReplaceFileContents(const std::filesystem::path& path, std::string_view bytes) {
  std::error_code error;
  const std::filesystem::path target = FollowLink(path, error);
  if (error) return Fail(error);

  // An existing target must be a regular file we may write, as for an overwrite in place.
  BY_HANDLE_FILE_INFORMATION existing{};
  const bool exists = static_cast<bool>(OpenRegularFile(target, GENERIC_WRITE, OPEN_EXISTING, existing, error));
  // A missing target is no failure: exists is then false and the temporary file is given
  // attributes 0.
  if (error && error != std::errc::no_such_file_or_directory) return Fail(error);

  RemoveAbandonedTemporaryFiles(FolderOf(target));
  TemporaryFile temporary(FolderOf(target), exists ? existing.dwFileAttributes : 0, error);
  if (error) return Fail(error);
  // The || stops at the first error, so Replace runs only when Write reported none.
  if ((error = temporary.Write(bytes)) || (error = temporary.Replace(target))) return Fail(error);
  return {};
}

}  // namespace tredlix
