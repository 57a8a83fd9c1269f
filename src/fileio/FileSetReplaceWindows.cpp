#include <memory>
#include <optional>

#include "fileio/FileError.h"
#include "fileio/FileHandleWindows.h"
#include "fileio/FileSetPlacement.h"
#include "fileio/TemporaryFileWindows.h"
#include "fileio/TemporaryName.h"

namespace tredlix {
namespace {

class WindowsPlacement final : public FileSetPlacement {
 public:
  WindowsPlacement(std::filesystem::path path, const std::string* bytes) : FileSetPlacement(std::move(path), bytes) {}

  std::error_code FindEarlier() override {
    std::error_code error;
    const EntryKind kind = KindOf(Path(), error);
    if (error) return error;
    if (kind == EntryKind::Missing) return {};
    const bool replaceable = kind == EntryKind::RegularFile || (Writes() && kind == EntryKind::SymbolicLink);
    if (!replaceable) {
      return kind == EntryKind::Folder ? std::error_code(EISDIR, std::generic_category())
                                       : make_error_code(FileError::NotRegularFile);
    }
    earlier_ = kind;
    earlierAttributes_ = GetFileAttributesW(WindowsPath(Path()).c_str());
    return {};
  }

  bool HadEntry() const override { return earlier_.has_value(); }

  std::error_code WriteNew(const std::filesystem::path& folder) override {
    std::error_code error;
    const bool replacesFile = earlier_ == EntryKind::RegularFile;
    new_ = std::make_unique<TemporaryFile>(folder, replacesFile ? earlierAttributes_ : 0, error);
    if (error) return error;
    if ((error = new_->Write(Bytes()))) return error;
    return new_->Sync();
  }

  std::error_code Place(const std::filesystem::path& folder) override {
    if (earlier_) {
      if (const std::error_code error = KeepEarlier(folder)) return error;
    }
    if (new_) {
      if (const std::error_code error = new_->MoveTo(Path())) return error;
    } else if (!DeleteFileW(WindowsPath(Path()).c_str())) {
      return LastWindowsError();
    }
    done_ = true;
    return {};
  }

  void TakeBack() override {
    const std::wstring path = WindowsPath(Path());
    if (done_ && !kept_.empty()) {
      if (MoveFileExW(kept_.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        kept_.clear();
      }
    } else if (done_) {
      DeleteFileW(path.c_str());
    }
    RemoveKept();
  }

  void RemoveKept() override {
    if (!kept_.empty()) DeleteFileW(kept_.c_str());
  }

 private:
  std::error_code KeepEarlier(const std::filesystem::path& folder) {
    const std::wstring path = WindowsPath(Path());
    for (int attempt = 0; attempt < TemporaryNameAttempts; ++attempt) {
      kept_ = WindowsPath(folder / NewTemporaryName());
      if (CreateHardLinkW(kept_.c_str(), path.c_str(), nullptr)) return {};
      const std::error_code error = LastWindowsError();
      if (error != std::errc::file_exists) {
        kept_.clear();
        return error;
      }
    }
    kept_.clear();
    return std::make_error_code(std::errc::file_exists);
  }

  std::optional<EntryKind> earlier_;  // the entry there before
  DWORD earlierAttributes_ = 0;
  std::unique_ptr<TemporaryFile> new_;
  // The earlier entry's temporary name, once it has one. Unlike on POSIX it is not held open
  // against RemoveAbandonedTemporaryFiles: Windows renames no file over one that is open.
  std::wstring kept_;
  bool done_ = false;  // the new file is at the name, or the entry removed
};

}  // namespace

std::unique_ptr<FileSetPlacement> MakeFileSetPlacement(std::filesystem::path path, const std::string* bytes) {
  return std::make_unique<WindowsPlacement>(std::move(path), bytes);
}

// The moves write through; there is no folder to sync.
void SyncFileSetFolder(const std::filesystem::path&) {}

}  // namespace tredlix
