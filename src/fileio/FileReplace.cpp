#include "fileio/FileReplace.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <random>
#include <utility>

#include "fileio/FileHandle.h"

namespace tredlix {
namespace {

constexpr int TemporaryNameAttempts = 100;

std::error_code LastError() {
  // A short write need not set errno; it still is an I/O failure.
  return {errno != 0 ? errno : EIO, std::generic_category()};
}

std::filesystem::path TemporarySibling(const std::filesystem::path& target, std::uint32_t salt) {
  char suffix[16];
  std::snprintf(suffix, sizeof suffix, ".tmp%08X", static_cast<unsigned>(salt));
  std::filesystem::path temporary = target;
  temporary += suffix;
  return temporary;
}

std::error_code CheckTargetWritable(const std::filesystem::path& target) {
  std::error_code ignored;
  if (!std::filesystem::exists(std::filesystem::symlink_status(target, ignored))) return {};
  errno = 0;
  if (!OpenFile(target, "r+b")) return LastError();
  return {};
}

FileHandle CreateTemporary(const std::filesystem::path& target, std::filesystem::path& temporary) {
  std::random_device random;
  for (int attempt = 0; attempt < TemporaryNameAttempts; ++attempt) {
    temporary = TemporarySibling(target, random());
    errno = 0;
    FileHandle file = OpenFile(temporary, "wbx");
    if (file || errno != EEXIST) return file;
  }
  return nullptr;
}

std::error_code WriteAndClose(FileHandle file, std::string_view bytes) {
  std::error_code error;
  errno = 0;
  if (std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size() || std::fflush(file.get()) != 0) {
    error = LastError();
  }
  errno = 0;
  if (std::fclose(file.release()) != 0 && !error) error = LastError();
  return error;
}

}  // namespace

std::error_code ReplaceFileContents(const std::filesystem::path& target, std::string_view bytes) {
  if (const std::error_code error = CheckTargetWritable(target)) return error;

  std::filesystem::path temporary;
  FileHandle file = CreateTemporary(target, temporary);
  if (!file) return LastError();

  std::error_code error = WriteAndClose(std::move(file), bytes);
  if (!error) {
    std::error_code ignored;
    const auto existing = std::filesystem::status(target, ignored);
    if (std::filesystem::is_regular_file(existing)) {
      std::filesystem::permissions(temporary, existing.permissions(), ignored);
    }
    std::filesystem::rename(temporary, target, error);
  }
  if (error) {
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
  }
  return error;
}

}  // namespace tredlix
