/*
 * Answers questions about folder entries with direct POSIX calls and turns file modes into
 * EntryKind. ListFolder and KindOfEntry examine an entry itself, KindOfTarget what it leads to,
 * and the three share KindOfMode. Where a failure is read from errno, the function clears it
 * beforehand, and the two queries for a single path turn ENOENT into Missing instead of an error.
 */
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "fileio/FileError.h"
#include "fileio/FolderEntries.h"

namespace tredlix {
namespace {

// Closes a folder opened by opendir.
class OpenFolder {
 public:
  explicit OpenFolder(DIR* folder) : folder_(folder) {}
  ~OpenFolder() {
    if (folder_ != nullptr) ::closedir(folder_);
  }
  // A copy would close the same DIR a second time.
  OpenFolder(const OpenFolder&) = delete;
  OpenFolder& operator=(const OpenFolder&) = delete;

  DIR* Get() const { return folder_; }

 private:
  DIR* folder_;
};

EntryKind KindOfMode(mode_t mode) {
  if (S_ISREG(mode)) return EntryKind::RegularFile;
  if (S_ISLNK(mode)) return EntryKind::SymbolicLink;
  if (S_ISDIR(mode)) return EntryKind::Folder;
  // FIFOs, sockets and devices end up here.
  return EntryKind::Other;
}

}  // namespace

Result<std::vector<FolderEntry>, std::error_code> ListFolder(const std::filesystem::path& folder) {
  errno = 0;
  const OpenFolder opened(::opendir(folder.c_str()));
  if (opened.Get() == nullptr) return Fail(LastSystemError());
  std::vector<FolderEntry> entries;
  for (;;) {
    // A null from readdir means either the end or a failure; only errno, cleared before each call,
    // tells them apart after the loop.
    errno = 0;
    const dirent* entry = ::readdir(opened.Get());
    if (entry == nullptr) break;
    const std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    struct stat status {};
    // The name is looked up in the folder already open, so renaming that folder meanwhile does no
    // harm.
    if (::fstatat(::dirfd(opened.Get()), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0) {
      if (errno == ENOENT) continue;  // gone meanwhile
      // An entry that cannot be examined is still listed, and does not make the whole listing
      // fail.
      entries.push_back({name, EntryKind::Other});
      continue;
    }
    entries.push_back({name, KindOfMode(status.st_mode)});
  }
  if (errno != 0) return Fail(LastSystemError());
  return entries;
}

Result<EntryKind, std::error_code> KindOfEntry(const std::filesystem::path& path) {
  struct stat status {};
  errno = 0;
  if (::lstat(path.c_str(), &status) == 0) return KindOfMode(status.st_mode);
  if (errno == ENOENT) return EntryKind::Missing;
  return Fail(LastSystemError());
}

Result<EntryKind, std::error_code> KindOfTarget(const std::filesystem::path& path) {
  struct stat status {};
  errno = 0;
  if (::stat(path.c_str(), &status) == 0) return KindOfMode(status.st_mode);
  // Following a dangling link gives ENOENT too, while a loop of links gives a different code and
  // is returned as an error.
  if (errno == ENOENT) return EntryKind::Missing;
  return Fail(LastSystemError());
}

Result<std::filesystem::path, std::error_code> LinkTarget(const std::filesystem::path& link) {
  std::string target(256, '\0');
  for (;;) {
    errno = 0;
    const ssize_t length = ::readlink(link.c_str(), target.data(), target.size());
    if (length < 0) return Fail(LastSystemError());
    // The readlink call cuts a long target without saying so, so a full buffer counts as possibly
    // cut: 255 bytes of 256 are accepted, but 256 make the buffer grow to 512 for another try.
    if (static_cast<std::size_t>(length) < target.size()) {
      target.resize(static_cast<std::size_t>(length));
      return std::filesystem::path(target);
    }
    target.resize(target.size() * 2);
  }
}

Result<void, std::error_code> MakeFolders(const std::filesystem::path& folder) {
  std::error_code error;
  // Its return value is ignored because it is false for a folder already there as well; only error
  // tells of a failure.
  std::filesystem::create_directories(folder, error);
  // A dangling link at the path stands in the way like a file.
  if (error == std::errc::file_exists) error = std::make_error_code(std::errc::not_a_directory);
  if (error) return Fail(error);
  return {};
}

}  // namespace tredlix
