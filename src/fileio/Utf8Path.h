#pragma once

#include <filesystem>
#include <string>

namespace tredlix {

// A path named in UTF-8 (an argument, a file name built from a pedal's name). Windows would
// read a plain string in its own code page and lose every character beyond it.
std::filesystem::path PathFromUtf8(const std::string& text);

// A path in UTF-8, with '/' between its parts on every platform, so that what the programs
// print is the same everywhere (Windows takes '/' as well).
std::string Utf8OfPath(const std::filesystem::path& path);

}  // namespace tredlix
