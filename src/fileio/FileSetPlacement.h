#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "fileio/FileMove.h"

namespace tredlix {

// One name of the folder that a file set writes or removes, with the platform's steps for it.
// ReplaceFileSet runs the steps in their order for every name of the set.
class FileSetPlacement {
 public:
  virtual ~FileSetPlacement() = default;
  FileSetPlacement(const FileSetPlacement&) = delete;
  FileSetPlacement& operator=(const FileSetPlacement&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  bool Writes() const { return bytes_ != nullptr; }

  // Finds the entry at the name, and refuses one that may not be replaced or removed.
  virtual std::error_code FindEarlier() = 0;
  // Whether FindEarlier found an entry.
  virtual bool HadEntry() const = 0;
  // Writes and syncs the new file under a temporary name.
  virtual std::error_code WriteNew(const std::filesystem::path& folder) = 0;
  // Keeps the earlier entry under a temporary name, then puts the new file at the name or
  // removes the entry.
  virtual std::error_code Place(const std::filesystem::path& folder) = 0;
  // Undoes what Place did, as far as it went. An earlier entry that cannot be moved back is never
  // removed: it stays under a recovery name (see LinkUnderRecoveryName), or under its temporary
  // name where none can be made; that name is returned.
  virtual std::optional<std::filesystem::path> TakeBack() = 0;
  // Removes the kept earlier entry, once the whole set is in place.
  virtual void RemoveKept() = 0;

 protected:
  FileSetPlacement(std::filesystem::path path, const std::string* bytes, MoveEntry move)
      : path_(std::move(path)), bytes_(bytes), move_(std::move(move)) {}
  const std::string& Bytes() const { return *bytes_; }
  // Every rename of the set: a new file to its name, a kept entry back to its name.
  const MoveEntry& Move() const { return move_; }

 private:
  std::filesystem::path path_;
  const std::string* bytes_;  // null for a removal
  MoveEntry move_;
};

// The platform's placement of one name; `bytes` is null for a removal.
std::unique_ptr<FileSetPlacement> MakeFileSetPlacement(std::filesystem::path path, const std::string* bytes,
                                                       MoveEntry move);
// Makes the renames in the folder durable, where the platform can sync a folder.
void SyncFileSetFolder(const std::filesystem::path& folder);

}  // namespace tredlix
