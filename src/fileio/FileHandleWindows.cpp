/*
 * Opens and reads regular files through Windows handles and keeps devices, folders and other
 * entries out. OpenRegularFile first asks NotRegularFileError, which classifies the entry at the
 * path through KindOf, and then checks the handle it opened once more. ReadOpenFile turns such a
 * handle into a callback for ReadBounded. Paths go through WindowsPath before a call opens them or
 * asks for their attributes, and failures go through WindowsError, so that callers can compare
 * them with POSIX codes.
 */
#include "fileio/FileHandleWindows.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <cwctype>
#include <string_view>
#include <utility>

#include "fileio/FileError.h"

namespace tredlix {
namespace {

// Paths from this length on need the \\?\ prefix (a folder must leave room for an 8.3 name).
constexpr std::size_t ClassicPathLimit = 248;

struct ErrorMapping {
  DWORD Windows;
  int Posix;
};

// Several Windows codes may share one POSIX code. Those mapped to ENOENT make KindOf report
// Missing, so a bad network path counts as a missing file.
constexpr std::array<ErrorMapping, 14> PosixEquivalents{{
    {ERROR_FILE_NOT_FOUND, ENOENT},
    {ERROR_PATH_NOT_FOUND, ENOENT},
    {ERROR_INVALID_NAME, ENOENT},
    {ERROR_BAD_NETPATH, ENOENT},
    {ERROR_ACCESS_DENIED, EACCES},
    {ERROR_SHARING_VIOLATION, EBUSY},
    {ERROR_LOCK_VIOLATION, EBUSY},
    {ERROR_FILE_EXISTS, EEXIST},
    {ERROR_ALREADY_EXISTS, EEXIST},
    {ERROR_DISK_FULL, ENOSPC},
    {ERROR_HANDLE_DISK_FULL, ENOSPC},
    {ERROR_WRITE_PROTECT, EROFS},
    {ERROR_FILENAME_EXCED_RANGE, ENAMETOOLONG},
    {ERROR_DIRECTORY, ENOTDIR},
}};

// The name is cut at the first dot or colon, loses its trailing spaces and is compared in upper
// case: "com1 .txt" becomes "COM1" and matches, while "COM10" has five characters and does not.
bool IsReservedName(std::wstring name) {
  // "NUL.txt", "nul " and "NUL:" name the device too.
  name = name.substr(0, name.find_first_of(L".:"));
  while (!name.empty() && name.back() == L' ') name.pop_back();
  std::transform(name.begin(), name.end(), name.begin(), [](wchar_t c) { return std::towupper(c); });
  for (const wchar_t* reserved : {L"CON", L"PRN", L"AUX", L"NUL", L"CONIN$", L"CONOUT$"}) {
    if (name == reserved) return true;
  }
  // COM0 to COM9 and COM¹, COM², COM³; the same for LPT.
  constexpr std::wstring_view Numbers = L"0123456789\u00B9\u00B2\u00B3";
  // The length is tested first, so that name[3] exists.
  return name.size() == 4 && (name.starts_with(L"COM") || name.starts_with(L"LPT")) &&
         Numbers.find(name[3]) != std::wstring_view::npos;
}

// Where the names of a symbolic link's reparse data start: after its tag, data length, reserved
// word, the names' offsets and lengths, and flags.
constexpr std::size_t SymbolicLinkNames = 20;

template <typename T>
T NumberAt(std::span<const std::byte> data, std::size_t offset) {
  // Copied rather than cast, since the bytes may not be aligned for T. The caller makes sure that
  // the whole number lies within the data.
  T value{};
  std::memcpy(&value, data.data() + offset, sizeof value);
  return value;
}

// One name of a symbolic link's reparse data, by the offset of its offset-and-length field.
std::optional<std::wstring> LinkNameAt(std::span<const std::byte> data, std::size_t field) {
  const std::size_t offset = NumberAt<USHORT>(data, field);
  const std::size_t length = NumberAt<USHORT>(data, field + sizeof(USHORT));
  // The offset counts from the start of the names: with 40 bytes of data, offset 8 and length 12
  // just fit (20 + 8 + 12). An odd length cannot hold whole wide characters.
  if (length % sizeof(wchar_t) != 0 || SymbolicLinkNames + offset + length > data.size()) return std::nullopt;
  std::wstring name(length / sizeof(wchar_t), L'\0');
  std::memcpy(name.data(), data.data() + SymbolicLinkNames + offset, length);
  return name;
}

}  // namespace

// A failed close goes unreported here; call Close first where its result matters.
FileHandle::~FileHandle() { static_cast<void>(Close()); }

FileHandle::FileHandle(FileHandle&& other) noexcept : handle_(std::exchange(other.handle_, INVALID_HANDLE_VALUE)) {}

FileHandle& FileHandle::operator=(FileHandle&& other) noexcept {
  if (this != &other) {
    static_cast<void>(Close());
    handle_ = std::exchange(other.handle_, INVALID_HANDLE_VALUE);
  }
  return *this;
}

std::error_code FileHandle::Close() {
  if (handle_ == INVALID_HANDLE_VALUE) return {};
  // The member is emptied before the handle is closed, so that the destructor cannot close it a
  // second time, even after a failure.
  return CloseHandle(std::exchange(handle_, INVALID_HANDLE_VALUE)) ? std::error_code() : LastWindowsError();
}

std::error_code WindowsError(DWORD code) {
  for (const ErrorMapping& mapping : PosixEquivalents) {
    if (mapping.Windows == code) return {mapping.Posix, std::generic_category()};
  }
  // Code 0 is replaced, because an error code with the value 0 would read as success.
  return {static_cast<int>(code != 0 ? code : ERROR_GEN_FAILURE), std::system_category()};
}

std::error_code LastWindowsError() { return WindowsError(GetLastError()); }

std::wstring WindowsPath(const std::filesystem::path& path) {
  const std::wstring given = std::filesystem::path(path).make_preferred().wstring();
  // Taken as they are by the system, and so here.
  if (given.starts_with(LR"(\\?\)") || given.starts_with(LR"(\\.\)")) return given;
  // The system's own absolute form: MinGW's std::filesystem::absolute puts the current drive
  // before a \\server\share path.
  std::wstring full(given.size() + MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetFullPathNameW(given.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    if (length == 0) return given;
    // The call returns the length without the null when the path fits, and the size needed with
    // the null when it does not. Only a length below the buffer's size is therefore a finished
    // path.
    if (length < full.size()) {
      full.resize(length);
      break;
    }
    full.resize(length);
  }
  // The prefix turns off the system's own handling of "..", "." and forward slashes, so it may
  // only be put before the full form made above.
  if (full.size() < ClassicPathLimit || full.starts_with(LR"(\\.\)")) return full;
  // \\server\share becomes \\?\UNC\server\share: the two leading backslashes give way to the
  // prefix.
  if (full.starts_with(LR"(\\)")) return LR"(\\?\UNC\)" + full.substr(2);
  return LR"(\\?\)" + full;
}

bool NamesDevice(const std::filesystem::path& path) {
  // Forward slashes become backslashes first, so that //./name is recognised as well.
  const std::wstring text = std::filesystem::path(path).make_preferred().wstring();
  if (text.starts_with(LR"(\\.\)")) return true;
  std::wstring upper = text;
  std::transform(upper.begin(), upper.end(), upper.begin(), [](wchar_t c) { return std::towupper(c); });
  if (upper.starts_with(LR"(\\?\GLOBALROOT)")) return true;
  return path.has_filename() && IsReservedName(path.filename().wstring());
}

EntryKind KindOfAttributes(DWORD attributes, DWORD reparseTag) {
  // Tested before the folder attribute, since a symbolic link to a folder carries both and must be
  // reported as a link.
  if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
    if (reparseTag == IO_REPARSE_TAG_SYMLINK) return EntryKind::SymbolicLink;
    // A name for another place, or a socket, is no file of its own; other reparse points (cloud
    // files, deduplicated or compressed ones) are the file they stand for.
    if (IsReparseTagNameSurrogate(reparseTag) || reparseTag == IO_REPARSE_TAG_AF_UNIX) return EntryKind::Other;
  }
  return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? EntryKind::Folder : EntryKind::RegularFile;
}

EntryKind KindOf(const std::filesystem::path& path, std::error_code& error) {
  error.clear();
  // Decided from the text alone, before any call could reach the device.
  if (NamesDevice(path)) return EntryKind::Other;
  const std::wstring windowsPath = WindowsPath(path);
  const DWORD attributes = GetFileAttributesW(windowsPath.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    error = LastWindowsError();
    // Other with an error set means that the entry could not be examined; a missing entry is an
    // answer, not a failure, and leaves the error clear.
    if (error != std::errc::no_such_file_or_directory) return EntryKind::Other;
    error.clear();
    return EntryKind::Missing;
  }
  FILE_ATTRIBUTE_TAG_INFO tag{};
  if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
    // The attributes do not tell the tag, so the entry is opened: one flag keeps the system from
    // following the link, the other is needed to open a folder.
    const FileHandle entry(CreateFileW(windowsPath.c_str(), FILE_READ_ATTRIBUTES,
                                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                       FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!entry || !GetFileInformationByHandleEx(entry.Get(), FileAttributeTagInfo, &tag, sizeof tag)) {
      error = LastWindowsError();
      return EntryKind::Other;
    }
  }
  return KindOfAttributes(attributes, tag.ReparseTag);
}

std::optional<std::wstring> SymbolicLinkTargetOf(std::span<const std::byte> data) {
  if (data.size() < SymbolicLinkNames || NumberAt<DWORD>(data, 0) != IO_REPARSE_TAG_SYMLINK) return std::nullopt;
  constexpr std::size_t SubstituteName = 8;
  constexpr std::size_t PrintName = 12;
  auto print = LinkNameAt(data, PrintName);
  if (!print || !print->empty()) return print;
  auto substitute = LinkNameAt(data, SubstituteName);
  if (substitute && substitute->starts_with(LR"(\??\)")) substitute->erase(0, 4);
  return substitute;
}

std::error_code NotRegularFileError(const std::filesystem::path& path) {
  std::error_code error;
  switch (KindOf(path, error)) {
    case EntryKind::Folder:
      return {EISDIR, std::generic_category()};
    case EntryKind::Other:
      // KindOf also answers Other when it fails, and then its own error says more.
      return error ? error : make_error_code(FileError::NotRegularFile);
    // A missing file passes because the caller's disposition may create it, and a link because
    // opening it follows it.
    case EntryKind::Missing:
    case EntryKind::RegularFile:
    case EntryKind::SymbolicLink:
      break;
  }
  return {};
}

std::filesystem::path FollowLink(const std::filesystem::path& path, std::error_code& error) {
  // When the kind cannot be determined, the path comes back unchanged with the error set.
  if (KindOf(path, error) != EntryKind::SymbolicLink) return path;
  // Opened without the reparse point flag, so the system follows the whole chain of links and the
  // handle's final path tells where it ended.
  const FileHandle target(CreateFileW(WindowsPath(path).c_str(), FILE_READ_ATTRIBUTES,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  std::wstring final(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length =
        target ? GetFinalPathNameByHandleW(target.Get(), final.data(), static_cast<DWORD>(final.size()), 0) : 0;
    if (length == 0) {
      error = LastWindowsError();
      return {};
    }
    if (length < final.size()) {
      final.resize(length);
      return final;
    }
    final.resize(length);
  }
}

FileHandle OpenRegularFile(const std::filesystem::path& path, DWORD access, DWORD creation,
                           BY_HANDLE_FILE_INFORMATION& information, std::error_code& error) {
  if ((error = NotRegularFileError(path))) return {};
  FileHandle file(CreateFileW(WindowsPath(path).c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, creation, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) {
    error = LastWindowsError();
    return {};
  }
  // The first check saw only the entry at the path; a link may lead to something else, or the
  // entry may have changed since, so the handle is asked too.
  if (GetFileType(file.Get()) != FILE_TYPE_DISK) {
    error = FileError::NotRegularFile;
    return {};
  }
  if (!GetFileInformationByHandle(file.Get(), &information)) {
    error = LastWindowsError();
    return {};
  }
  if ((information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    error = std::error_code(EISDIR, std::generic_category());
    return {};
  }
  return file;
}

FileRead ReadOpenFile(HANDLE file, std::size_t limit) {
  LARGE_INTEGER size{};
  const std::size_t expected =
      GetFileSizeEx(file, &size) ? static_cast<std::size_t>(std::max<LONGLONG>(size.QuadPart, 0)) : 0;
  return ReadBounded(expected, limit,
                     [file](char* into, std::size_t count, std::uint64_t offset, std::error_code& error) {
                       OVERLAPPED at{};
                       // The offset is split into two 32-bit halves: 5 GiB, 0x140000000, gives
                       // Offset 0x40000000 and OffsetHigh 1.
                       at.Offset = static_cast<DWORD>(offset);
                       at.OffsetHigh = static_cast<DWORD>(offset >> 32);
                       DWORD read = 0;
                       // ReadFile takes a 32-bit count; ReadBounded asks again for whatever
                       // remains.
                       const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(count, MAXDWORD));
                       if (ReadFile(file, into, wanted, &read, &at)) return static_cast<std::int64_t>(read);
                       // With an explicit offset, reading at the end fails with this code instead
                       // of returning zero bytes.
                       if (GetLastError() == ERROR_HANDLE_EOF) return std::int64_t{0};
                       error = LastWindowsError();
                       return std::int64_t{-1};
                     });
}

FileRead ReadRegularFile(const std::filesystem::path& path, std::size_t limit) {
  BY_HANDLE_FILE_INFORMATION information{};
  std::error_code error;
  const FileHandle file = OpenRegularFile(path, GENERIC_READ, OPEN_EXISTING, information, error);
  if (!file) return Fail(FileReadError{error, limit});
  return ReadOpenFile(file.Get(), limit);
}

}  // namespace tredlix
