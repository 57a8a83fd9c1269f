/*
 * Gives the file layer's own refusals an error category, so that they travel in the same
 * std::error_code as errno values.
 */
#include "fileio/FileError.h"

#include <cerrno>
#include <string>

namespace tredlix {
namespace {

class Category final : public std::error_category {
 public:
  const char* name() const noexcept override { return "tredlix-file"; }
  std::string message(int value) const override {
    switch (static_cast<FileError>(value)) {
      case FileError::NotRegularFile:
        return "Not a regular file";
      case FileError::TooLarge:
        return "File too large";
    }
    return "Unknown file error";
  }
};

}  // namespace

const std::error_category& FileErrorCategory() {
  // One instance serves every code, since error categories are compared by address.
  static const Category category;
  return category;
}

std::error_code make_error_code(FileError error) { return {static_cast<int>(error), FileErrorCategory()}; }

// Call this right after the failing call, before anything else can change errno.
std::error_code LastSystemError() { return {errno != 0 ? errno : EIO, std::generic_category()}; }

}  // namespace tredlix
