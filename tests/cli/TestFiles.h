#pragma once

#include <filesystem>
#include <fstream>

#include "ScratchFiles.h"
#include "model/PedalSetting.h"
#include "settingsfile/SettingsFileWriter.h"

namespace tredlix::cli::testing {

using tredlix::testing::FreshTestFolder;
using tredlix::testing::ReadWholeFile;

// A settings file holding this pedal, as the window saves one.
inline std::filesystem::path WritePedalFile(const std::filesystem::path& path, const PedalSetting& pedal) {
  std::ofstream(path, std::ios::binary) << FormatSettingsFile(pedal, "2.3.2", "2024/3/5 9:05:07");
  return path;
}

}  // namespace tredlix::cli::testing
