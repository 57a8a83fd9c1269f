#include <cstdio>
#include <cwctype>
#include <utility>

#include "fileio/FileHandleWindows.h"
#include "fileio/FileLock.h"

namespace tredlix {
namespace {

std::int64_t Combined(DWORD high, DWORD low) {
  return static_cast<std::int64_t>((static_cast<std::uint64_t>(high) << 32) | low);
}

std::int64_t Nanoseconds(const FILETIME& time) { return Combined(time.dwHighDateTime, time.dwLowDateTime) * 100; }

// One name for every spelling of the path that Windows treats alike (case, separators, relative
// or absolute), stable across programs and builds (FNV-1a of the path in upper case).
std::wstring MutexName(const std::filesystem::path& path) {
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  for (const wchar_t c : WindowsPath(path)) {
    hash = (hash ^ static_cast<std::uint64_t>(std::towupper(c))) * 0x100000001b3ULL;
  }
  wchar_t name[64];
  std::swprintf(name, sizeof name / sizeof name[0], L"Local\\tredlix-file-lock-%016llx",
                static_cast<unsigned long long>(hash));
  return name;
}

}  // namespace

// Windows cannot rename a file over one that is open, and a byte-range lock lives on an open
// handle; so the lock is a named mutex of the path, and the file is opened only to be looked at
// or read. Every program that changes the file under this lock sees the others' changes.
struct LockedFile::Held {
  explicit Held(HANDLE mutex, std::filesystem::path path) : Mutex(mutex), Path(std::move(path)) {}
  ~Held() {
    ReleaseMutex(Mutex);
    CloseHandle(Mutex);
  }
  Held(const Held&) = delete;
  Held& operator=(const Held&) = delete;

  HANDLE Mutex;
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
  const HANDLE mutex = CreateMutexW(nullptr, FALSE, MutexName(path).c_str());
  if (mutex == nullptr) return Fail(LastWindowsError());
  // An abandoned mutex (its holder ended without letting go) is granted as well.
  const DWORD waited = WaitForSingleObject(mutex, INFINITE);
  if (waited != WAIT_OBJECT_0 && waited != WAIT_ABANDONED) {
    error = LastWindowsError();
    CloseHandle(mutex);
    return Fail(error);
  }
  LockedFile lockedFile;
  lockedFile.held_ = std::make_unique<Held>(mutex, path);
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
