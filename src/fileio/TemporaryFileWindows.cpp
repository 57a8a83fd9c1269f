/*
 * Writes new contents to a temporary file and moves it over the target. The constructor creates
 * and arms the file; Write, then Replace, finish the job, or the caller uses Sync and MoveTo.
 * While `created_` is set, the destructor removes the file.
 */
#include "fileio/TemporaryFileWindows.h"

#include <algorithm>

#include "fileio/TemporaryName.h"

namespace tredlix {
namespace {

constexpr DWORD KeptAttributes =
    FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

}  // namespace

TemporaryFile::TemporaryFile(const std::filesystem::path& folder, DWORD replacedAttributes, std::error_code& error) {
  // A read-only hidden file passes on only the hidden bit; FILE_ATTRIBUTE_NORMAL is valid only
  // alone, so it stands in when no bit is left.
  const DWORD attributes =
      (replacedAttributes & KeptAttributes) != 0 ? replacedAttributes & KeptAttributes : FILE_ATTRIBUTE_NORMAL;
  const InterruptCleanup::Hold hold;
  for (int attempt = 0; attempt < TemporaryNameAttempts; ++attempt) {
    path_ = folder / NewTemporaryName();
    windowsPath_ = WindowsPath(path_);
    // FILE_SHARE_DELETE lets MoveTo rename the file while this handle is open; CREATE_NEW fails on
    // a taken name, which leads to the next attempt.
    file_ = FileHandle(CreateFileW(windowsPath_.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                                   CREATE_NEW, attributes, nullptr));
    if (file_) {
      error.clear();
      cleanup_.Arm(windowsPath_.c_str());
      created_ = true;
      return;
    }
    error = LastWindowsError();
    if (error != std::errc::file_exists) return;
  }
}

TemporaryFile::~TemporaryFile() {
  if (created_) Remove();
}

void TemporaryFile::Remove() {
  const InterruptCleanup::Hold hold;
  // Closed first, since a deleted file's name can linger until its last handle closes.
  static_cast<void>(file_.Close());
  DeleteFileW(windowsPath_.c_str());
  cleanup_.Disarm();
  created_ = false;
}

std::error_code TemporaryFile::Write(std::string_view bytes) {
  while (!bytes.empty()) {
    DWORD written = 0;
    // WriteFile takes a 32-bit count, so 2.5 GiB goes out as 1, 1 and 0.5 GiB.
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1 << 30));
    if (!WriteFile(file_.Get(), bytes.data(), chunk, &written, nullptr)) return LastWindowsError();
    if (written == 0) return WindowsError(ERROR_WRITE_FAULT);
    bytes.remove_prefix(written);
  }
  return {};
}

std::error_code TemporaryFile::Sync() { return FlushFileBuffers(file_.Get()) ? std::error_code() : LastWindowsError(); }

std::error_code TemporaryFile::Replace(const std::filesystem::path& target) {
  if (const std::error_code error = Sync()) return error;
  if (const std::error_code error = MoveTo(target)) {
    Remove();
    return error;
  }
  return {};
}

std::error_code TemporaryFile::MoveTo(const std::filesystem::path& target, const MoveEntry& move) {
  const InterruptCleanup::Hold hold;
  // On failure the file stays armed and owned, so Replace or the destructor can remove it.
  if (const std::error_code error = move(path_, target)) return error;
  // The contents are flushed: a failing close loses nothing.
  static_cast<void>(file_.Close());
  cleanup_.Disarm();
  created_ = false;
  return {};
}

}  // namespace tredlix
