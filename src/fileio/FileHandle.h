#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace tredlix {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

// std::fopen for a path in the system's own encoding; errno tells why it failed.
FileHandle OpenFile(const std::filesystem::path& path, const char* mode);

// The operating system's text for an errno value.
std::string SystemErrorText(int error);

}  // namespace tredlix
