#include <cstddef>
#include <cstring>
#include <vector>

#include "fileio/FileHandleWindows.h"
#include "fileio/FileMove.h"
#include "fileio/RetryWhileHeldOpen.h"

namespace tredlix {
namespace {

constexpr DWORD ReplaceIfExists = 0x1;  // FILE_RENAME_FLAG_REPLACE_IF_EXISTS
constexpr DWORD PosixSemantics = 0x2;   // FILE_RENAME_FLAG_POSIX_SEMANTICS
// FileRenameInfoEx, which MinGW's headers declare only for newer targets than ours.
constexpr auto RenameWithFlags = static_cast<FILE_INFO_BY_HANDLE_CLASS>(22);

// The rename of Windows 10 1809 and later on NTFS that, like POSIX, replaces a target others hold
// open (if they share deleting, as the search indexer does). The entry itself is renamed, a link
// included.
bool RenameWithPosixSemantics(const std::wstring& from, const std::wstring& to) {
  const FileHandle source(CreateFileW(from.c_str(), DELETE | SYNCHRONIZE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  if (!source) return false;
  const std::size_t nameBytes = to.size() * sizeof(wchar_t);
  std::vector<std::byte> buffer(offsetof(FILE_RENAME_INFO, FileName) + nameBytes + sizeof(wchar_t));
  auto* rename = reinterpret_cast<FILE_RENAME_INFO*>(buffer.data());
  rename->Flags = ReplaceIfExists | PosixSemantics;
  rename->RootDirectory = nullptr;
  rename->FileNameLength = static_cast<DWORD>(nameBytes);
  std::memcpy(buffer.data() + offsetof(FILE_RENAME_INFO, FileName), to.data(), nameBytes);
  return SetFileInformationByHandle(source.Get(), RenameWithFlags, rename, static_cast<DWORD>(buffer.size()));
}

std::error_code MoveOnce(const std::wstring& from, const std::wstring& to) {
  if (RenameWithPosixSemantics(from, to)) return {};
  // Older systems, other file systems, and Wine. The contents' durability comes from the flush
  // before the move; write-through is documented for the moves that copy.
  if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return {};
  return LastWindowsError();
}

}  // namespace

std::error_code MoveReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
  const std::wstring source = WindowsPath(from);
  const std::wstring target = WindowsPath(to);
  return RetryWhileHeldOpen([&] { return MoveOnce(source, target); },
                            [](unsigned milliseconds) { Sleep(milliseconds); });
}

}  // namespace tredlix
