#include <memory>
#include <optional>
#include <utility>

#include "fileio/FileError.h"
#include "fileio/FileHandleWindows.h"
#include "fileio/FileSetPlacement.h"
#include "fileio/RecoveryName.h"
#include "fileio/TemporaryFileWindows.h"
#include "fileio/TemporaryName.h"

namespace tredlix {
namespace {

class WindowsPlacement final : public FileSetPlacement {
 public:
  WindowsPlacement(std::filesystem::path path, const std::string* bytes, MoveEntry move)
      : FileSetPlacement(std::move(path), bytes, std::move(move)) {}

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
      if (const std::error_code error = new_->MoveTo(Path(), Move())) return error;
    } else if (!DeleteFileW(WindowsPath(Path()).c_str())) {
      return LastWindowsError();
    }
    done_ = true;
    if (!kept_.empty()) HoldKept();
    return {};
  }

  std::optional<std::filesystem::path> TakeBack() override {
    std::optional<std::filesystem::path> setAside;
    if (done_ && !kept_.empty()) {
      static_cast<void>(keptHold_.Close());  // whatever a system's move asks of the other handles
      if (Move()(kept_, Path())) {
        setAside = SetAsideKept();
      } else {
        kept_.clear();
      }
    } else if (done_) {
      DeleteFileW(WindowsPath(Path()).c_str());
    }
    RemoveKept();
    return setAside;
  }

  void RemoveKept() override {
    static_cast<void>(keptHold_.Close());
    if (!kept_.empty()) DeleteFileW(WindowsPath(kept_).c_str());
  }

 private:
  // Until its name went to the new file, the kept entry had two names, and RemoveAbandonedTemporaryFiles
  // leaves such a file alone; from now on an open handle keeps that clean-up of other processes
  // away. It is not held open before: Windows before 10 1809 renames no file over an open one.
  void HoldKept() {
    keptHold_ = FileHandle(CreateFileW(WindowsPath(kept_).c_str(), FILE_READ_DATA,
                                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                       FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  }

  std::filesystem::path SetAsideKept() {
    const std::filesystem::path kept = std::exchange(kept_, {});
    const std::wstring keptPath = WindowsPath(kept);
    const auto recovery = LinkUnderRecoveryName(Path(), [&keptPath](const std::filesystem::path& name) {
      return CreateHardLinkW(WindowsPath(name).c_str(), keptPath.c_str(), nullptr) ? std::error_code()
                                                                                   : LastWindowsError();
    });
    if (!recovery) return kept;
    DeleteFileW(keptPath.c_str());
    return *recovery;
  }

  std::error_code KeepEarlier(const std::filesystem::path& folder) {
    const std::wstring path = WindowsPath(Path());
    for (int attempt = 0; attempt < TemporaryNameAttempts; ++attempt) {
      kept_ = folder / NewTemporaryName();
      if (CreateHardLinkW(WindowsPath(kept_).c_str(), path.c_str(), nullptr)) return {};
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
  std::filesystem::path kept_;  // the earlier entry's temporary name, once it has one
  FileHandle keptHold_;         // see HoldKept
  bool done_ = false;           // the new file is at the name, or the entry removed
};

}  // namespace

std::unique_ptr<FileSetPlacement> MakeFileSetPlacement(std::filesystem::path path, const std::string* bytes,
                                                       MoveEntry move) {
  return std::make_unique<WindowsPlacement>(std::move(path), bytes, std::move(move));
}

// Windows has no sync of a folder: each new file was flushed before its move.
void SyncFileSetFolder(const std::filesystem::path&) {}

}  // namespace tredlix
