/*
 * Appends through a handle that has append access but no general write access, so existing
 * contents cannot be overwritten.
 */
#include <algorithm>

#include "fileio/AppendFile.h"
#include "fileio/FileHandleWindows.h"

namespace tredlix {

bool AppendToRegularFile(const std::filesystem::path& path, std::string_view bytes) {
  std::error_code error;
  // A missing file is accepted, since OPEN_ALWAYS creates it.
  const EntryKind kind = KindOf(path, error);
  if (error || (kind != EntryKind::Missing && kind != EntryKind::RegularFile)) return false;
  // The entry itself, should a link take the path's place after the check.
  const FileHandle file(CreateFileW(WindowsPath(path).c_str(), FILE_APPEND_DATA,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
  // Repeats the check on the open handle, which stays with one file while the path may change.
  BY_HANDLE_FILE_INFORMATION information{};
  if (!file || GetFileType(file.Get()) != FILE_TYPE_DISK || !GetFileInformationByHandle(file.Get(), &information) ||
      (information.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) != 0) {
    return false;
  }
  DWORD written = 0;
  // WriteFile counts in 32 bits; without the limit, a size of 4 GiB would wrap to 0.
  const DWORD size = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), MAXDWORD));
  return WriteFile(file.Get(), bytes.data(), size, &written, nullptr) && written == bytes.size();
}

}  // namespace tredlix
