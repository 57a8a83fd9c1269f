/*
 * Lists a folder, tells what kind of entry a path names or leads to, reads a symbolic link's
 * target and creates folders with their missing parents, using Win32 calls on the form WindowsPath
 * returns. Failures travel as std::error_code inside a Result, and the code branches on portable
 * conditions such as no_such_file_or_directory. ListFolder and MakeFolders both ask IsFolder when
 * the first call's error alone cannot tell whether the folder is there.
 */
#include <cstring>
#include <vector>

#include "fileio/FileHandleWindows.h"
#include "fileio/FolderEntries.h"

namespace tredlix {
namespace {

// Ends a search of FindFirstFileExW.
class FolderSearch {
 public:
  explicit FolderSearch(HANDLE search) : search_(search) {}
  ~FolderSearch() {
    if (search_ != INVALID_HANDLE_VALUE) FindClose(search_);
  }
  FolderSearch(const FolderSearch&) = delete;
  FolderSearch& operator=(const FolderSearch&) = delete;

  HANDLE Get() const { return search_; }

 private:
  HANDLE search_;
};

// What the path leads to, following links; `error` is set for anything but a missing entry.
EntryKind KindOfTarget(const std::wstring& path, std::error_code& error) {
  error.clear();
  // Without FILE_FLAG_OPEN_REPARSE_POINT the open follows links, and FILE_FLAG_BACKUP_SEMANTICS is
  // what lets CreateFileW open a folder.
  const FileHandle entry(CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                     FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  BY_HANDLE_FILE_INFORMATION information{};
  if (!entry || !GetFileInformationByHandle(entry.Get(), &information)) {
    error = LastWindowsError();
    // Other only fills the return value here; the error is the answer, and IsFolder reads the pair
    // as "no folder".
    if (error != std::errc::no_such_file_or_directory) return EntryKind::Other;
    error.clear();
    return EntryKind::Missing;
  }
  if (GetFileType(entry.Get()) != FILE_TYPE_DISK) return EntryKind::Other;
  return (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? EntryKind::Folder : EntryKind::RegularFile;
}

bool IsFolder(const std::wstring& path) {
  std::error_code error;
  return KindOfTarget(path, error) == EntryKind::Folder;
}

bool IsDotEntry(const wchar_t* name) { return std::wcscmp(name, L".") == 0 || std::wcscmp(name, L"..") == 0; }

// MakeFolders climbs with parent_path, so dots must be gone first: "C:\a\x\..\b" becomes "C:\a\b",
// whose parent is "C:\a". A root such as "C:\" has no relative path and keeps its backslash.
std::filesystem::path WholePath(const std::filesystem::path& path) {
  std::error_code error;
  std::filesystem::path whole = std::filesystem::absolute(path, error).lexically_normal();
  // On failure absolute returns an empty path, so the path is normalized as given.
  if (error) whole = path.lexically_normal();
  // "C:\a\b\" is the folder "C:\a\b".
  if (!whole.has_filename() && whole.has_relative_path()) whole = whole.parent_path();
  return whole;
}

}  // namespace

Result<std::vector<FolderEntry>, std::error_code> ListFolder(const std::filesystem::path& folder) {
  const std::wstring windowsPath = WindowsPath(folder);
  // "C:\a" becomes "C:\a\*", while "C:\" becomes "C:\*" without a doubled backslash.
  const std::wstring pattern = windowsPath + (windowsPath.ends_with(L'\\') ? L"*" : L"\\*");
  std::vector<FolderEntry> entries;
  WIN32_FIND_DATAW found{};
  const FolderSearch search(
      FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &found, FindExSearchNameMatch, nullptr, 0));
  if (search.Get() == INVALID_HANDLE_VALUE) {
    // Taken before IsFolder, whose own calls overwrite the thread's last error.
    const std::error_code error = LastWindowsError();
    // A folder without even "." and "..", as a drive's root can be, is not found either.
    if (error == std::errc::no_such_file_or_directory && IsFolder(windowsPath)) return entries;
    return Fail(error);
  }
  // The search has already filled `found` with the first entry, so the body runs before
  // FindNextFileW.
  do {
    // In a do-while, continue goes to the condition, so the search still advances.
    if (IsDotEntry(found.cFileName)) continue;
    // For a reparse point the search gives its tag here.
    entries.push_back({found.cFileName, KindOfAttributes(found.dwFileAttributes, found.dwReserved0)});
  } while (FindNextFileW(search.Get(), &found));
  // FindNextFileW returns false both at the end and on failure; after a failure the partial list
  // is dropped.
  if (GetLastError() != ERROR_NO_MORE_FILES) return Fail(LastWindowsError());
  return entries;
}

Result<EntryKind, std::error_code> KindOfEntry(const std::filesystem::path& path) {
  std::error_code error;
  const EntryKind kind = KindOf(path, error);
  if (error) return Fail(error);
  return kind;
}

// A missing entry is a successful result, EntryKind::Missing, not an error.
Result<EntryKind, std::error_code> KindOfTarget(const std::filesystem::path& path) {
  if (NamesDevice(path)) return EntryKind::Other;
  std::error_code error;
  const EntryKind kind = KindOfTarget(WindowsPath(path), error);
  if (error) return Fail(error);
  return kind;
}

Result<std::filesystem::path, std::error_code> LinkTarget(const std::filesystem::path& link) {
  // Opens the link itself; following it would query the target's reparse data instead.
  const FileHandle entry(CreateFileW(WindowsPath(link).c_str(), FILE_READ_ATTRIBUTES,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                     FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  if (!entry) return Fail(LastWindowsError());
  // The system's upper limit for reparse data, so one call is enough.
  std::vector<std::byte> data(MAXIMUM_REPARSE_DATA_BUFFER_SIZE);
  DWORD size = 0;
  if (!DeviceIoControl(entry.Get(), FSCTL_GET_REPARSE_POINT, nullptr, 0, data.data(), static_cast<DWORD>(data.size()),
                       &size, nullptr)) {
    const std::error_code error = LastWindowsError();
    // No reparse point at all: no link.
    return Fail(error == std::error_code(ERROR_NOT_A_REPARSE_POINT, std::system_category())
                    ? std::make_error_code(std::errc::invalid_argument)
                    : error);
  }
  // Only the bytes the system returned may reach the parser, not the zeros after them.
  data.resize(size);
  const auto target = SymbolicLinkTargetOf(data);
  // Reparse data without a symbolic link target gives the same error as an entry without a reparse
  // point.
  if (!target) return Fail(std::make_error_code(std::errc::invalid_argument));
  return std::filesystem::path(*target);
}

// Tries the whole path first and climbs only when a parent is missing. With only "C:\a" present,
// "C:\a\b\c" fails, the recursion makes "C:\a\b", and the second makeHere makes "c". Parents
// already made stay if a later step fails.
Result<void, std::error_code> MakeFolders(const std::filesystem::path& folder) {
  const std::filesystem::path whole = WholePath(folder);
  const std::wstring windowsPath = WindowsPath(whole);
  const auto makeHere = [&]() -> Result<void, std::error_code> {
    if (CreateDirectoryW(windowsPath.c_str(), nullptr)) return {};
    const std::error_code error = LastWindowsError();
    // An existing folder counts as made, also when another process created it in the meantime.
    if (error != std::errc::file_exists) return Fail(error);
    if (!IsFolder(windowsPath)) return Fail(std::make_error_code(std::errc::not_a_directory));
    return {};
  };
  auto made = makeHere();
  if (made || made.Error() != std::errc::no_such_file_or_directory) return made;
  const std::filesystem::path parent = whole.parent_path();
  // A root is its own parent; without this check a missing drive would recurse without end.
  if (parent == whole) return made;
  if (auto parentMade = MakeFolders(parent); !parentMade) return parentMade;
  return makeHere();
}

}  // namespace tredlix
