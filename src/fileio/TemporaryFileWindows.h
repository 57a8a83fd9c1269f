#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "fileio/FileHandleWindows.h"
#include "fileio/FileMove.h"
#include "fileio/InterruptCleanup.h"

namespace tredlix {

// A new, empty file in a folder under a temporary name (see IsTemporaryName), created with the
// attributes of the file it will replace (hidden, system, archive, not indexed), so that the
// replacement keeps them. It stays open while it lives, which tells it from one a killed process
// left behind (see RemoveAbandonedTemporaryFiles). Removed again unless it is moved over the
// target, also when Ctrl+C, Ctrl+Break or the closing of the console ends the process first
// (see InterruptCleanup).
class TemporaryFile {
 public:
  // `replacedAttributes`: the attributes of the file it will replace; 0 for a new file.
  TemporaryFile(const std::filesystem::path& folder, DWORD replacedAttributes, std::error_code& error);
  ~TemporaryFile();
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  std::error_code Write(std::string_view bytes);
  // Flushes the file to the disk: after a power cut the target holds the old or the new
  // contents, never an empty file.
  std::error_code Sync();
  // Flushes and moves it over the target. A file that cannot take the target's place is removed.
  std::error_code Replace(const std::filesystem::path& target);
  // Moves the flushed file to the target with `move` and leaves it there: from then on it is the caller's.
  std::error_code MoveTo(const std::filesystem::path& target, const MoveEntry& move = MoveReplacing);

 private:
  void Remove();

  InterruptCleanup cleanup_;
  std::filesystem::path path_;
  std::wstring windowsPath_;  // path_ as the calls and the interrupt clean-up take it
  FileHandle file_;
  bool created_ = false;  // and not yet moved or removed
};

}  // namespace tredlix
