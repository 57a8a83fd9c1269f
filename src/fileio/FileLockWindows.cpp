#include <utility>

#include "fileio/FileHandleWindows.h"
#include "fileio/FileLock.h"

namespace tredlix {
namespace {

std::int64_t Combined(DWORD high, DWORD low) {
  return static_cast<std::int64_t>((static_cast<std::uint64_t>(high) << 32) | low);
}

std::int64_t Nanoseconds(const FILETIME& time) { return Combined(time.dwHighDateTime, time.dwLowDateTime) * 100; }

// The file itself is replaced by renames, and a byte-range lock lives on an open handle of one file;
// so the lock is on a file of its own beside it: one lock for every spelling of the path (mapped
// drive, UNC, 8.3 names) and across sessions. It is never removed: a program that removed it would
// let the next two lock two different files of that name.
std::filesystem::path LockFilePath(const std::filesystem::path& path) {
  std::filesystem::path lockFile = path;
  lockFile += ".lock";
  return lockFile;
}

}  // namespace

struct LockedFile::Held {
  Held(FileHandle lockFile, std::filesystem::path path) : LockFile(std::move(lockFile)), Path(std::move(path)) {}
  ~Held() {
    OVERLAPPED range{};
    UnlockFileEx(LockFile.Get(), 0, 1, 0, &range);
  }
  Held(const Held&) = delete;
  Held& operator=(const Held&) = delete;

  FileHandle LockFile;
  std::filesystem::path Path;
};

LockedFile::LockedFile() = default;
LockedFile::~LockedFile() = default;
LockedFile::LockedFile(LockedFile&& other) noexcept = default;
LockedFile& LockedFile::operator=(LockedFile&& other) noexcept = default;

Result<LockedFile, std::error_code> LockedFile::Lock(const std::filesystem::path& path) {
  BY_HANDLE_FILE_INFORMATION information{};
  std::error_code error;
  if (!OpenRegularFile(path, 0, OPEN_EXISTING, information, error)) return Fail(error);
  // Not shared for deleting: while it is held, nobody removes it.
  FileHandle lockFile(CreateFileW(WindowsPath(LockFilePath(path)).c_str(), GENERIC_READ | GENERIC_WRITE,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                                  nullptr));
  if (!lockFile) return Fail(LastWindowsError());
  OVERLAPPED range{};
  if (!LockFileEx(lockFile.Get(), LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &range)) return Fail(LastWindowsError());
  LockedFile lockedFile;
  lockedFile.held_ = std::make_unique<Held>(std::move(lockFile), path);
  // Looked at again: the file may have changed while the lock was awaited.
  const FileHandle file = OpenRegularFile(path, 0, OPEN_EXISTING, information, error);
  FILE_BASIC_INFO times{};
  if (!file) return Fail(error);
  if (!GetFileInformationByHandleEx(file.Get(), FileBasicInfo, &times, sizeof times)) {
    return Fail(LastWindowsError());
  }
  lockedFile.stamp_ = {information.dwVolumeSerialNumber,
                       static_cast<std::uint64_t>(Combined(information.nFileIndexHigh, information.nFileIndexLow)),
                       Combined(information.nFileSizeHigh, information.nFileSizeLow),
                       Nanoseconds(information.ftLastWriteTime), times.ChangeTime.QuadPart * 100};
  return lockedFile;
}

FileRead LockedFile::Read(std::size_t limit) const { return ReadRegularFile(held_->Path, limit); }

}  // namespace tredlix
