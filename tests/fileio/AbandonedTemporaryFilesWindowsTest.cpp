// What the clean-up of another process may remove while a change of a file set runs.
#include "fileio/AbandonedTemporaryFiles.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "ScratchFiles.h"
#include "fileio/FileHandleWindows.h"

namespace tredlix {
namespace {

namespace fs = std::filesystem;

// Dated back past the clean-up's minute, as a kept earlier file is.
void MakeOld(const fs::path& file) {
  // Sets the last write time, so it must follow every write to the file, which would make it new
  // again.
  fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::hours(1));
}

// Three files of the same age and name pattern differ in one point each, so only the first meets
// every condition for removal.
TEST(AbandonedTemporaryFilesWindowsTest, OnlyAnOldFileNobodyHoldsWithNoOtherNameIsRemoved) {
  const fs::path folder = testing::FreshTestFolder();
  testing::WriteWholeFile(folder / ".tredlix0000000A", "abandoned");
  testing::WriteWholeFile(folder / "kept.zvk", "earlier");
  // Gives the data of kept.zvk a second name that looks temporary; it must stay because the file
  // has another name.
  ASSERT_TRUE(CreateHardLinkW(WindowsPath(folder / ".tredlix0000000B").c_str(),
                              WindowsPath(folder / "kept.zvk").c_str(), nullptr));
  testing::WriteWholeFile(folder / ".tredlix0000000C", "held");
  for (const char* name : {".tredlix0000000A", ".tredlix0000000B", ".tredlix0000000C"}) MakeOld(folder / name);
  // Shares everything, deletion included, so Windows itself would not stop a removal. The handle
  // must stay open until the clean-up has run.
  const FileHandle held(CreateFileW(WindowsPath(folder / ".tredlix0000000C").c_str(), FILE_READ_DATA,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING, 0,
                                    nullptr));
  ASSERT_TRUE(held);

  RemoveAbandonedTemporaryFiles(folder);

  EXPECT_FALSE(fs::exists(folder / ".tredlix0000000A"));
  EXPECT_EQ(testing::ReadWholeFile(folder / ".tredlix0000000B"), "earlier");
  EXPECT_EQ(testing::ReadWholeFile(folder / ".tredlix0000000C"), "held");
}

TEST(AbandonedTemporaryFilesWindowsTest, ANameThatIsNoValidUtf16IsPassedOver) {
  const fs::path folder = testing::FreshTestFolder();
  // 0xD800 is the first half of a surrogate pair without its second half, so the name has no UTF-8
  // form.
  const std::wstring unpaired = WindowsPath(folder) + L"\\\xD800.zvk";
  const FileHandle file(CreateFileW(unpaired.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr));
  if (!file) GTEST_SKIP() << "this system takes no such name";
  // Shows that the clean-up carries on past the odd name and does not stop at it.
  testing::WriteWholeFile(folder / ".tredlix0000000A", "abandoned");
  MakeOld(folder / ".tredlix0000000A");

  RemoveAbandonedTemporaryFiles(folder);

  EXPECT_FALSE(fs::exists(folder / ".tredlix0000000A"));
  // Asked with the wide string directly, which needs no conversion of the name.
  EXPECT_NE(GetFileAttributesW(unpaired.c_str()), INVALID_FILE_ATTRIBUTES);
}

}  // namespace
}  // namespace tredlix
