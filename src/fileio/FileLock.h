#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "fileio/BoundedRead.h"
#include "fileio/FileDescriptor.h"

namespace tredlix {

// What tells one version of a file from another without reading it.
struct FileStamp {
  dev_t Device = 0;
  ino_t Inode = 0;
  off_t Size = -1;
  timespec Modified{};
  timespec Changed{};

  bool operator==(const FileStamp& other) const;
};

// An exclusive advisory lock (flock) on the regular file at a path. Files are replaced by
// renaming a new one over them, so the lock is taken again until it is held on the file
// that is at the path once it is granted; every program that changes the file this way
// and under this lock sees the others' changes.
class LockedFile {
 public:
  // Waits for the lock; an empty object and the reason when the file cannot be locked.
  static LockedFile Lock(const std::filesystem::path& path, std::error_code& error);

  explicit operator bool() const { return static_cast<bool>(file_); }
  FileStamp Stamp() const { return stamp_; }
  FileRead Read(std::size_t limit) const;

 private:
  FileDescriptor file_;
  FileStamp stamp_;
};

}  // namespace tredlix
