#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <system_error>

#include "base/Result.h"
#include "fileio/BoundedRead.h"

namespace tredlix {

// What tells one version of a file from another without reading it: the file (its volume and
// number there), its size, and the times of its last change of contents and of status.
struct FileStamp {
  std::uint64_t Device = 0;
  std::uint64_t Inode = 0;
  std::int64_t Size = -1;
  std::int64_t ModifiedNs = 0;
  std::int64_t ChangedNs = 0;

  bool operator==(const FileStamp& other) const = default;
};

// An exclusive lock on the regular file at a path, advisory among the programs that take it.
// Files are replaced by renaming a new one over them. On POSIX the lock is a flock on the file,
// taken again until it is held on the file that is at the path once it is granted; on Windows,
// which renames over no file held open, it is a LockFileEx on "<file>.lock" beside the file, made
// where it is missing and left there. Either way every program that changes the file this way and
// under this lock sees the others' changes.
class LockedFile {
 public:
  // Waits for the lock; the reason when the file cannot be locked.
  static Result<LockedFile, std::error_code> Lock(const std::filesystem::path& path);

  LockedFile();
  ~LockedFile();
  LockedFile(LockedFile&& other) noexcept;
  LockedFile& operator=(LockedFile&& other) noexcept;

  FileStamp Stamp() const { return stamp_; }
  FileRead Read(std::size_t limit) const;

 private:
  struct Held;  // the open file that holds the lock
  std::unique_ptr<Held> held_;
  FileStamp stamp_;
};

}  // namespace tredlix
