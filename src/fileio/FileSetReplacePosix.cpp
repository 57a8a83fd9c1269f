#include "fileio/FileSetReplace.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <optional>

#include "fileio/AbandonedTemporaryFiles.h"
#include "fileio/FileDescriptor.h"
#include "fileio/FileError.h"
#include "fileio/RegularFile.h"
#include "fileio/TemporaryFile.h"
#include "fileio/TemporaryName.h"

namespace tredlix {
namespace {

// One name of the folder that the change writes or removes.
struct Placement {
  std::filesystem::path Path;
  const std::string* Bytes = nullptr;  // null for a removal
  std::optional<struct stat> Earlier;  // the entry there before
  std::unique_ptr<TemporaryFile> New;
  std::string Kept;         // the earlier entry's temporary name, once it has one
  FileDescriptor KeptLock;  // keeps RemoveAbandonedTemporaryFiles away from the kept entry
  bool Done = false;        // the new file is at the name, or the entry removed
};

FileSetChange Failure(const Placement& placement, std::error_code error) { return {error, placement.Path}; }

std::error_code FindEarlier(Placement& placement) {
  struct stat status {};
  errno = 0;
  if (::lstat(placement.Path.c_str(), &status) != 0) {
    return errno == ENOENT ? std::error_code() : LastSystemError();
  }
  const bool replaceable = S_ISREG(status.st_mode) || (placement.Bytes && S_ISLNK(status.st_mode));
  if (!replaceable) return NotRegularFileError(status);
  placement.Earlier = status;
  return {};
}

std::error_code WriteNew(const std::filesystem::path& folder, Placement& placement) {
  std::error_code error;
  const bool replacesFile = placement.Earlier && S_ISREG(placement.Earlier->st_mode);
  placement.New = std::make_unique<TemporaryFile>(folder, replacesFile ? &*placement.Earlier : nullptr, error);
  if (error) return error;
  if ((error = placement.New->Write(*placement.Bytes))) return error;
  return placement.New->Sync();
}

std::error_code KeepEarlier(const std::filesystem::path& folder, Placement& placement) {
  if (S_ISREG(placement.Earlier->st_mode)) {
    errno = 0;
    placement.KeptLock =
        FileDescriptor(::open(placement.Path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!placement.KeptLock || ::flock(placement.KeptLock.Get(), LOCK_SH) != 0) return LastSystemError();
  }
  std::error_code error;
  const char* path = placement.Path.c_str();
  CreateUnderTemporaryName(folder, placement.Kept, error,
                           [path](const char* kept) { return ::linkat(AT_FDCWD, path, AT_FDCWD, kept, 0); });
  if (error) placement.Kept.clear();
  return error;
}

std::error_code Place(const std::filesystem::path& folder, Placement& placement) {
  if (placement.Earlier) {
    if (const std::error_code error = KeepEarlier(folder, placement)) return error;
  }
  if (placement.New) {
    if (const std::error_code error = placement.New->MoveTo(placement.Path)) return error;
  } else {
    errno = 0;
    if (::unlink(placement.Path.c_str()) != 0) return LastSystemError();
  }
  placement.Done = true;
  return {};
}

void TakeBack(Placement& placement) {
  if (placement.Done && !placement.Kept.empty()) {
    if (::rename(placement.Kept.c_str(), placement.Path.c_str()) == 0) placement.Kept.clear();
  } else if (placement.Done) {
    ::unlink(placement.Path.c_str());
  }
  if (!placement.Kept.empty()) ::unlink(placement.Kept.c_str());
}

}  // namespace

FileSetChange ReplaceFileSet(const std::filesystem::path& folder, const std::vector<NewFileContents>& files,
                             const std::vector<std::filesystem::path>& removed) {
  RemoveAbandonedTemporaryFiles(folder);
  std::vector<Placement> placements(files.size() + removed.size());
  for (std::size_t i = 0; i < files.size(); ++i) {
    placements[i].Path = files[i].Path;
    placements[i].Bytes = &files[i].Bytes;
  }
  for (std::size_t i = 0; i < removed.size(); ++i) placements[files.size() + i].Path = removed[i];

  for (Placement& placement : placements) {
    if (const std::error_code error = FindEarlier(placement)) return Failure(placement, error);
  }
  for (Placement& placement : placements) {
    if (!placement.Bytes) continue;
    if (const std::error_code error = WriteNew(folder, placement)) return Failure(placement, error);
  }

  const InterruptCleanup::Hold hold;
  for (Placement& placement : placements) {
    if (!placement.Bytes && !placement.Earlier) continue;  // already gone
    if (const std::error_code error = Place(folder, placement)) {
      for (auto done = placements.rbegin(); done != placements.rend(); ++done) TakeBack(*done);
      SyncFolder(folder);
      return Failure(placement, error);
    }
  }
  SyncFolder(folder);
  for (const Placement& placement : placements) {
    if (!placement.Kept.empty()) ::unlink(placement.Kept.c_str());
  }
  return {};
}

}  // namespace tredlix
