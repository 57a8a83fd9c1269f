/*
 * Makes and recognises file names of one fixed shape: NewTemporaryName draws a name,
 * CreateUnderTemporaryName offers it to the caller's create function inside a folder, and
 * IsTemporaryName later checks for the same shape. The shape is spelled twice, in the constants
 * and in the format string of NewTemporaryName, and the two have to agree.
 */
#include "fileio/TemporaryName.h"

#include <cerrno>
#include <cstdio>
#include <random>

#include "fileio/FileError.h"

namespace tredlix {
namespace {

constexpr std::string_view Prefix = ".tredlix";
constexpr std::size_t Digits = 8;

template <typename Character>
bool IsUpperHexDigit(Character c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
}

}  // namespace

bool IsTemporaryName(const std::filesystem::path& fileName) {
  const auto& name = fileName.native();
  if (name.size() != Prefix.size() + Digits) return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const std::filesystem::path::value_type c = name[i];
    const bool fits =
        i < Prefix.size() ? c == static_cast<std::filesystem::path::value_type>(Prefix[i]) : IsUpperHexDigit(c);
    if (!fits) return false;
  }
  return true;
}

std::string NewTemporaryName() {
  static thread_local std::random_device random;
  // Eight prefix characters, eight digits and the terminating null take 17 of these 24 bytes.
  char name[24];
  std::snprintf(name, sizeof name, ".tredlix%08X", static_cast<unsigned>(random()));
  return name;
}

int CreateUnderTemporaryName(const std::filesystem::path& folder, std::string& path, std::error_code& error,
                             const std::function<int(const char* path)>& create) {
  for (int attempt = 0; attempt < TemporaryNameAttempts; ++attempt) {
    path = (folder / NewTemporaryName()).string();
    // Cleared so that the EEXIST test below cannot see a value left by an earlier call.
    errno = 0;
    const int result = create(path.c_str());
    if (result >= 0) {
      error.clear();
      return result;
    }
    error = LastSystemError();
    if (errno != EEXIST) return -1;
  }
  return -1;
}

}  // namespace tredlix
