#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "fileio/EnvironmentPath.h"

namespace tredlix::testing {

inline std::string ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteWholeFile(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// An empty folder of the running test's own, inside the test's working folder (TREDLIX_TEST_WORK,
// which Wine passes on as it is, unlike the temporary folder), or else the temporary folder.
inline std::filesystem::path FreshTestFolder(std::string_view prefix = {}) {
  const auto base = PathFromEnvironment("TREDLIX_TEST_WORK").value_or(std::filesystem::temp_directory_path());
  const auto folder = base / (std::string(prefix) + ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

}  // namespace tredlix::testing
