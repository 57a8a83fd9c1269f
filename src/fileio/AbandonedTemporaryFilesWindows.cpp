#include "fileio/AbandonedTemporaryFiles.h"
#include "fileio/FileHandleWindows.h"
#include "fileio/FolderEntries.h"
#include "fileio/TemporaryName.h"

namespace tredlix {
namespace {

constexpr std::uint64_t MinimumAge = 60ULL * 10'000'000;  // in the 100-nanosecond units of FILETIME

std::uint64_t Ticks(const FILETIME& time) {
  return (static_cast<std::uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}

void RemoveIfAbandoned(const std::filesystem::path& path, std::uint64_t now) {
  // Shared with nobody: a file its writer still holds open cannot be opened so.
  const FileHandle file(CreateFileW(WindowsPath(path).c_str(), DELETE | FILE_READ_ATTRIBUTES, 0, nullptr, OPEN_EXISTING,
                                    FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
  BY_HANDLE_FILE_INFORMATION information{};
  if (!file || !GetFileInformationByHandle(file.Get(), &information)) return;
  if ((information.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) != 0) return;
  // An earlier file a change keeps while its own name still stands (see ReplaceFileSet).
  if (information.nNumberOfLinks > 1) return;
  if (now - Ticks(information.ftLastWriteTime) < MinimumAge) return;
  FILE_DISPOSITION_INFO disposition{};
  disposition.DeleteFile = TRUE;
  SetFileInformationByHandle(file.Get(), FileDispositionInfo, &disposition, sizeof disposition);
}

}  // namespace

void RemoveAbandonedTemporaryFiles(const std::filesystem::path& folder) {
  FILETIME now{};
  GetSystemTimeAsFileTime(&now);
  const auto entries = ListFolder(folder);
  if (!entries) return;
  for (const FolderEntry& entry : *entries) {
    if (entry.Kind == EntryKind::RegularFile && IsTemporaryName(entry.Name)) {
      RemoveIfAbandoned(folder / entry.Name, Ticks(now));
    }
  }
}

}  // namespace tredlix
