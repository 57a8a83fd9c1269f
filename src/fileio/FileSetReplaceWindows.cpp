#include <memory>
#include <optional>

#include "fileio/AbandonedTemporaryFiles.h"
#include "fileio/FileError.h"
#include "fileio/FileHandleWindows.h"
#include "fileio/FileSetReplace.h"
#include "fileio/TemporaryFileWindows.h"
#include "fileio/TemporaryName.h"

namespace tredlix {
namespace {

// One name of the folder that the change writes or removes.
struct Placement {
  std::filesystem::path Path;
  const std::string* Bytes = nullptr;  // null for a removal
  std::optional<EntryKind> Earlier;    // the entry there before
  DWORD EarlierAttributes = 0;
  std::unique_ptr<TemporaryFile> New;
  // The earlier entry's temporary name, once it has one. Unlike on POSIX it is not held open
  // against RemoveAbandonedTemporaryFiles: Windows renames no file over one that is open.
  std::wstring Kept;
  bool Done = false;  // the new file is at the name, or the entry removed
};

FileSetChange Failure(const Placement& placement, std::error_code error) { return {error, placement.Path}; }

std::error_code FindEarlier(Placement& placement) {
  std::error_code error;
  const EntryKind kind = KindOf(placement.Path, error);
  if (error) return error;
  if (kind == EntryKind::Missing) return {};
  const bool replaceable = kind == EntryKind::RegularFile || (placement.Bytes && kind == EntryKind::SymbolicLink);
  if (!replaceable) {
    return kind == EntryKind::Folder ? std::error_code(EISDIR, std::generic_category())
                                     : make_error_code(FileError::NotRegularFile);
  }
  placement.Earlier = kind;
  placement.EarlierAttributes = GetFileAttributesW(WindowsPath(placement.Path).c_str());
  return {};
}

std::error_code WriteNew(const std::filesystem::path& folder, Placement& placement) {
  std::error_code error;
  const bool replacesFile = placement.Earlier == EntryKind::RegularFile;
  placement.New = std::make_unique<TemporaryFile>(folder, replacesFile ? placement.EarlierAttributes : 0, error);
  if (error) return error;
  if ((error = placement.New->Write(*placement.Bytes))) return error;
  return placement.New->Sync();
}

std::error_code KeepEarlier(const std::filesystem::path& folder, Placement& placement) {
  const std::wstring path = WindowsPath(placement.Path);
  for (int attempt = 0; attempt < TemporaryNameAttempts; ++attempt) {
    placement.Kept = WindowsPath(folder / NewTemporaryName());
    if (CreateHardLinkW(placement.Kept.c_str(), path.c_str(), nullptr)) return {};
    const std::error_code error = LastWindowsError();
    if (error != std::errc::file_exists) {
      placement.Kept.clear();
      return error;
    }
  }
  placement.Kept.clear();
  return std::make_error_code(std::errc::file_exists);
}

std::error_code Place(const std::filesystem::path& folder, Placement& placement) {
  if (placement.Earlier) {
    if (const std::error_code error = KeepEarlier(folder, placement)) return error;
  }
  if (placement.New) {
    if (const std::error_code error = placement.New->MoveTo(placement.Path)) return error;
  } else if (!DeleteFileW(WindowsPath(placement.Path).c_str())) {
    return LastWindowsError();
  }
  placement.Done = true;
  return {};
}

void TakeBack(Placement& placement) {
  const std::wstring path = WindowsPath(placement.Path);
  if (placement.Done && !placement.Kept.empty()) {
    if (MoveFileExW(placement.Kept.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
      placement.Kept.clear();
    }
  } else if (placement.Done) {
    DeleteFileW(path.c_str());
  }
  if (!placement.Kept.empty()) DeleteFileW(placement.Kept.c_str());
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
      return Failure(placement, error);
    }
  }
  for (const Placement& placement : placements) {
    if (!placement.Kept.empty()) DeleteFileW(placement.Kept.c_str());
  }
  return {};
}

}  // namespace tredlix
