#pragma once

#include <windows.h>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <system_error>

#include "fileio/BoundedRead.h"
#include "fileio/FolderEntries.h"

// The Windows side of the file layer: handles, paths as the wide-character calls take them, and
// regular files opened by path.
namespace tredlix {

// Owns one open file handle and closes it.
class FileHandle {
 public:
  FileHandle() = default;
  explicit FileHandle(HANDLE handle) : handle_(handle) {}
  ~FileHandle();
  FileHandle(FileHandle&& other) noexcept;
  FileHandle& operator=(FileHandle&& other) noexcept;
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;

  HANDLE Get() const { return handle_; }
  explicit operator bool() const { return handle_ != INVALID_HANDLE_VALUE; }

  // Closes now; for a written file, a failing close can mean lost data.
  std::error_code Close();

 private:
  HANDLE handle_ = INVALID_HANDLE_VALUE;
};

// A Windows error code as an error code: the POSIX one where one means the same (so that the
// texts read as on Linux), the Windows one otherwise.
std::error_code WindowsError(DWORD code);
std::error_code LastWindowsError();

// The path as the wide-character calls take it: absolute, and with the \\?\ prefix when it is
// longer than the classic limit, so that long paths work where the system allows them.
std::wstring WindowsPath(const std::filesystem::path& path);

// Whether the path names a device rather than a file: a \\.\ or \\?\GLOBALROOT path, or one of
// the reserved names (CON, NUL, COM1, COM¹, ...; with any extension or a colon) in any folder.
bool NamesDevice(const std::filesystem::path& path);

// The kind of an entry of these attributes and, for a reparse point, this reparse tag (see EntryKind).
EntryKind KindOfAttributes(DWORD attributes, DWORD reparseTag);

// What is at a path, the entry itself (a symbolic link is not followed).
EntryKind KindOf(const std::filesystem::path& path, std::error_code& error);

// The target that a symbolic link's reparse data (as FSCTL_GET_REPARSE_POINT gives it) names: its
// print name, else its substitute name without the \??\ prefix; nothing for other reparse data or
// names past the data's end.
std::optional<std::wstring> SymbolicLinkTargetOf(std::span<const std::byte> data);

// Why the entry at the path cannot be opened as a regular file: EISDIR for a folder,
// FileError::NotRegularFile for a device or another entry of kind Other; nothing for a regular
// file, a symbolic link or nothing at all.
std::error_code NotRegularFileError(const std::filesystem::path& path);

// The path a symbolic link ends at, which must exist; the path itself when it is no link.
std::filesystem::path FollowLink(const std::filesystem::path& path, std::error_code& error);

// Opens the regular file at the path with the access and creation disposition given, following
// symbolic links. Devices, folders and entries of kind Other are refused without being opened (see
// NotRegularFileError); a handle that turns out to be anything but a file on a disk is closed and
// refused. Every handle shares reading, writing and deleting, so that files can be replaced while
// others read them. `information` receives the file's identity, size and times.
FileHandle OpenRegularFile(const std::filesystem::path& path, DWORD access, DWORD creation,
                           BY_HANDLE_FILE_INFORMATION& information, std::error_code& error);

// Reads at most `limit` bytes of an open file from its start (see ReadBounded).
FileRead ReadOpenFile(HANDLE file, std::size_t limit);

}  // namespace tredlix
