/*
 * Opens C streams that close themselves and puts errno values into words.
 */
#include "fileio/FileHandle.h"

#include <system_error>

namespace tredlix {

FileHandle OpenFile(const std::filesystem::path& path, const char* mode) {
#ifdef _WIN32
  const std::string narrow(mode);
  // Widening one character at a time is enough, since fopen modes are plain ASCII.
  return FileHandle(_wfopen(path.c_str(), std::wstring(narrow.begin(), narrow.end()).c_str()));
#else
  return FileHandle(std::fopen(path.c_str(), mode));
#endif
}

std::string SystemErrorText(int error) { return std::error_code(error, std::generic_category()).message(); }

}  // namespace tredlix
