#pragma once

#include <filesystem>
#include <string>
#include <system_error>

#include "fileio/FileDescriptor.h"
#include "fileio/InterruptCleanup.h"

namespace tredlix {

// A new, empty file in a folder under a short name of fixed length (".tredlix" and eight
// hexadecimal digits), so that it fits wherever the target's name fits. Removed again
// unless it is renamed over the target, also when SIGINT, SIGTERM or SIGHUP ends the
// process first; only SIGKILL can leave it behind.
class TemporaryFile {
 public:
  TemporaryFile(const std::filesystem::path& folder, std::error_code& error);
  ~TemporaryFile();
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  int Fd() const { return file_.Get(); }
  // Syncs the file to the disk, closes it, renames it over the target (which must be in the
  // folder) and syncs the folder. A file that cannot take the target's place is removed.
  std::error_code Replace(const std::filesystem::path& target);

 private:
  std::error_code RenameOrRemove(const std::filesystem::path& target);
  void SyncFolder() const;

  InterruptCleanup cleanup_;
  std::filesystem::path folder_;
  std::string path_;
  FileDescriptor file_;
  bool created_ = false;  // and not yet renamed or removed
};

}  // namespace tredlix
