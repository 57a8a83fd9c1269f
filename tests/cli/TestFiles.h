#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "model/PedalSetting.h"
#include "settingsfile/SettingsFileWriter.h"

namespace tredlix::cli::testing {

inline std::string ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// An empty folder of the running test's own, inside the test's temporary folder.
inline std::filesystem::path FreshTestFolder() {
  const auto folder =
      std::filesystem::temp_directory_path() / ::testing::UnitTest::GetInstance()->current_test_info()->name();
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

// A settings file holding this pedal, as the window saves one.
inline std::filesystem::path WritePedalFile(const std::filesystem::path& path, const PedalSetting& pedal) {
  std::ofstream(path, std::ios::binary) << FormatSettingsFile(pedal, "2.3.2", "2024/3/5 9:05:07");
  return path;
}

}  // namespace tredlix::cli::testing
