/*
 * Puts one name of a file set in place on POSIX systems, using hard links to keep what stood
 * there. FindEarlier records the entry's status, WriteNew prepares the temporary file, and Place
 * gives the old entry a second name before the new file takes over or the name is unlinked. The
 * fields carry this progress from call to call, and TakeBack reads them to see how far Place got.
 */
#include "fileio/FileSetPlacement.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <optional>
#include <utility>

#include "fileio/FileDescriptor.h"
#include "fileio/FileError.h"
#include "fileio/RecoveryName.h"
#include "fileio/RegularFile.h"
#include "fileio/SaveLock.h"
#include "fileio/TemporaryFile.h"
#include "fileio/TemporaryName.h"

namespace tredlix {
namespace {

class PosixPlacement final : public FileSetPlacement {
 public:
  PosixPlacement(std::filesystem::path path, const std::string* bytes, MoveEntry move)
      : FileSetPlacement(std::move(path), bytes, std::move(move)) {}

  std::error_code FindEarlier() override {
    struct stat status {};
    errno = 0;
    if (::lstat(Path().c_str(), &status) != 0) {
      return errno == ENOENT ? std::error_code() : LastSystemError();
    }
    // A symbolic link may be replaced but not removed. Because lstat does not follow it, what it
    // points to plays no part here.
    const bool replaceable = S_ISREG(status.st_mode) || (Writes() && S_ISLNK(status.st_mode));
    if (!replaceable) return NotRegularFileError(status);
    earlier_ = status;
    return {};
  }

  bool HadEntry() const override { return earlier_.has_value(); }

  std::error_code WriteNew(const std::filesystem::path& folder) override {
    std::error_code error;
    // A replaced link has no file status worth passing on, so the temporary file then gets null,
    // as for a new name.
    const bool replacesFile = earlier_ && S_ISREG(earlier_->st_mode);
    new_ = std::make_unique<TemporaryFile>(folder, replacesFile ? &*earlier_ : nullptr, error);
    if (error) return error;
    if ((error = new_->Write(Bytes()))) return error;
    return new_->Sync();
  }

  std::error_code Place(const std::filesystem::path& folder) override {
    if (earlier_) {
      // The old entry needs its second name first, since the rename or unlink below takes away the
      // one it has.
      if (const std::error_code error = KeepEarlier(folder)) return error;
    }
    if (new_) {
      if (const std::error_code error = new_->MoveTo(Path(), Move())) return error;
    } else {
      errno = 0;
      if (::unlink(Path().c_str()) != 0) return LastSystemError();
    }
    // Set only after the name has changed; when an earlier step fails, TakeBack leaves the name
    // alone and just drops the kept link.
    done_ = true;
    return {};
  }

  // If the name was changed and nothing was kept, no entry stood there before, so the new file is
  // simply unlinked.
  std::optional<std::filesystem::path> TakeBack() override {
    std::optional<std::filesystem::path> setAside;
    if (done_ && !kept_.empty()) {
      // A true value here is an error: the earlier entry did not get back. After a successful move
      // the temporary name is used up, so kept_ is cleared and RemoveKept has nothing to unlink.
      if (Move()(kept_, Path())) {
        setAside = SetAsideKept();
      } else {
        kept_.clear();
      }
    } else if (done_) {
      ::unlink(Path().c_str());
    }
    RemoveKept();
    return setAside;
  }

  void RemoveKept() override {
    if (!kept_.empty()) ::unlink(kept_.c_str());
  }

 private:
  std::error_code KeepEarlier(const std::filesystem::path& folder) {
    if (S_ISREG(earlier_->st_mode)) {
      errno = 0;
      // The entry may have changed since FindEarlier: O_NOFOLLOW makes the open fail on a link,
      // and O_NONBLOCK keeps it from waiting on a FIFO.
      keptLock_ = FileDescriptor(::open(Path().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
      if (!keptLock_) return LastSystemError();
      if (const std::error_code error = LockForSave(keptLock_.Get(), LOCK_SH)) return error;
    }
    std::error_code error;
    const char* path = Path().c_str();
    // With flags 0, linkat links a symbolic link itself and not its target, so a link is kept as a
    // link.
    CreateUnderTemporaryName(folder, kept_, error,
                             [path](const char* kept) { return ::linkat(AT_FDCWD, path, AT_FDCWD, kept, 0); });
    if (error) kept_.clear();
    return error;
  }

  std::filesystem::path SetAsideKept() {
    // Emptying kept_ stops the RemoveKept call at the end of TakeBack from deleting the earlier
    // entry, whose only name may be this one.
    const std::string kept = std::exchange(kept_, {});
    const auto recovery = LinkUnderRecoveryName(Path(), [&kept](const std::filesystem::path& name) {
      errno = 0;
      return ::linkat(AT_FDCWD, kept.c_str(), AT_FDCWD, name.c_str(), 0) == 0 ? std::error_code() : LastSystemError();
    });
    // The temporary name is unlinked only once the recovery link exists; without that link it is
    // reported as the place where the entry stands.
    if (!recovery) return kept;
    ::unlink(kept.c_str());
    return *recovery;
  }

  std::optional<struct stat> earlier_;  // the entry there before
  std::unique_ptr<TemporaryFile> new_;
  std::string kept_;         // the earlier entry's temporary name, once it has one
  FileDescriptor keptLock_;  // keeps RemoveAbandonedTemporaryFiles away from the kept entry
  bool done_ = false;        // the new file is at the name, or the entry removed
};

}  // namespace

std::unique_ptr<FileSetPlacement> MakeFileSetPlacement(std::filesystem::path path, const std::string* bytes,
                                                       MoveEntry move) {
  return std::make_unique<PosixPlacement>(std::move(path), bytes, std::move(move));
}

void SyncFileSetFolder(const std::filesystem::path& folder) { SyncFolder(folder); }

}  // namespace tredlix
