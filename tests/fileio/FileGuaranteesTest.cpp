// What the file layer promises on every platform, through its own interface.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "ScratchFiles.h"
#include "fileio/BoundedRead.h"
#include "fileio/FileError.h"
#include "fileio/FileLock.h"
#include "fileio/FileReplace.h"
#include "fileio/FileSetReplace.h"

namespace tredlix {
namespace {

namespace fs = std::filesystem;

fs::path Utf8Path(std::u8string_view text) { return fs::path(text); }

std::vector<std::string> EntriesOf(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::u8string name = entry.path().filename().u8string();
    names.emplace_back(name.begin(), name.end());
  }
  std::sort(names.begin(), names.end());
  return names;
}

struct NameCase {
  const char* what;
  std::u8string_view relative;  // below the test's folder
};

class FileNamesTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(FileNamesTest, ReplacedWholeAndReadBackWithNothingLeftBeside) {
  const fs::path folder = testing::FreshTestFolder();
  const fs::path target = folder / Utf8Path(GetParam().relative);
  fs::create_directories(target.parent_path());
  ASSERT_FALSE(ReplaceFileContents(target, "old contents"));
  ASSERT_FALSE(ReplaceFileContents(target, "new contents"));
  const FileRead read = ReadRegularFile(target, 1024);
  EXPECT_FALSE(read.Error) << read.Reason();
  EXPECT_EQ(read.Bytes, "new contents");
  EXPECT_EQ(EntriesOf(target.parent_path()), std::vector<std::string>{[&] {
              const std::u8string name = target.filename().u8string();
              return std::string(name.begin(), name.end());
            }()});
}

INSTANTIATE_TEST_SUITE_P(Names, FileNamesTest,
                         ::testing::Values(NameCase{"plain", u8"setting.zvk"}, NameCase{"japanese", u8"中央ペダル.zvk"},
                                           NameCase{"japanese_folder", u8"バックアップ/1-中央ペダル.zvk"}),
                         [](const auto& param) { return std::string(param.param.what); });

TEST(FileGuaranteesTest, AFolderIsNeitherReadNorReplaced) {
  const fs::path folder = testing::FreshTestFolder();
  EXPECT_EQ(ReadRegularFile(folder, 1024).Error, std::errc::is_a_directory);
  EXPECT_EQ(ReplaceFileContents(folder, "x"), std::errc::is_a_directory);
  EXPECT_EQ(EntriesOf(folder), std::vector<std::string>{});
}

TEST(FileGuaranteesTest, AFileLongerThanTheLimitIsRefused) {
  const fs::path file = testing::FreshTestFolder() / "big";
  ASSERT_FALSE(ReplaceFileContents(file, std::string(1025, 'x')));
  EXPECT_EQ(ReadRegularFile(file, 1024).Error, FileError::TooLarge);
  EXPECT_EQ(ReadRegularFile(file, 1025).Bytes.size(), 1025u);
}

// Names of devices, which are never opened: the same calls that take a settings file take these.
#ifdef _WIN32
const std::vector<std::u8string_view> DeviceNames = {u8"NUL",  u8"con",      u8"CON.zvk",
                                                     u8"com1", u8"LPT9.txt", u8R"(\\.\NUL)"};
#else
const std::vector<std::u8string_view> DeviceNames = {u8"/dev/null", u8"/dev/zero"};
#endif

TEST(FileGuaranteesTest, DevicesAreRefusedAsNoRegularFile) {
  for (const std::u8string_view name : DeviceNames) {
    const fs::path device = fs::path(name);
    EXPECT_EQ(ReadRegularFile(device, 1024).Error, FileError::NotRegularFile) << device;
    EXPECT_EQ(ReplaceFileContents(device, "x"), FileError::NotRegularFile) << device;
  }
}

TEST(FileGuaranteesTest, TheLockedFileCanBeReplacedAndTheStampTellsTheVersions) {
  const fs::path file = testing::FreshTestFolder() / Utf8Path(u8"状態.json");
  ASSERT_FALSE(ReplaceFileContents(file, "first"));
  std::error_code error;
  FileStamp first;
  {
    const LockedFile locked = LockedFile::Lock(file, error);
    ASSERT_TRUE(locked) << error.message();
    first = locked.Stamp();
    EXPECT_EQ(locked.Read(1024).Bytes, "first");
    // The holder of the lock changes the file the way every program does.
    ASSERT_FALSE(ReplaceFileContents(file, "second, longer"));
  }
  const LockedFile again = LockedFile::Lock(file, error);
  ASSERT_TRUE(again) << error.message();
  EXPECT_FALSE(again.Stamp() == first);
  EXPECT_EQ(again.Read(1024).Bytes, "second, longer");
}

TEST(FileGuaranteesTest, AMissingFileCannotBeLocked) {
  std::error_code error;
  EXPECT_FALSE(LockedFile::Lock(testing::FreshTestFolder() / "missing.json", error));
  EXPECT_EQ(error, std::errc::no_such_file_or_directory);
}

TEST(FileGuaranteesTest, AFileSetIsWrittenAndRemovedWholeWithNothingLeftBeside) {
  const fs::path folder = testing::FreshTestFolder();
  ASSERT_FALSE(ReplaceFileContents(folder / Utf8Path(u8"1-中央ペダル.zvk"), "old 1"));
  ASSERT_FALSE(ReplaceFileContents(folder / "stale.zvk", "stale"));
  const FileSetChange change = ReplaceFileSet(
      folder, {{folder / Utf8Path(u8"1-中央ペダル.zvk"), "new 1"}, {folder / Utf8Path(u8"2-左ペダル.zvk"), "new 2"}},
      {folder / "stale.zvk"});
  ASSERT_FALSE(change.Error) << change.Error.message();
  EXPECT_EQ(ReadRegularFile(folder / Utf8Path(u8"1-中央ペダル.zvk"), 64).Bytes, "new 1");
  EXPECT_EQ(ReadRegularFile(folder / Utf8Path(u8"2-左ペダル.zvk"), 64).Bytes, "new 2");
  EXPECT_EQ(EntriesOf(folder).size(), 2u);
}

TEST(FileGuaranteesTest, AFileSetWithAFolderInTheWayChangesNothing) {
  const fs::path folder = testing::FreshTestFolder();
  ASSERT_FALSE(ReplaceFileContents(folder / "a.zvk", "old a"));
  fs::create_directory(folder / "b.zvk");
  const FileSetChange change = ReplaceFileSet(folder, {{folder / "a.zvk", "new a"}, {folder / "b.zvk", "new b"}}, {});
  EXPECT_EQ(change.Error, std::errc::is_a_directory);
  EXPECT_EQ(change.Path, folder / "b.zvk");
  EXPECT_EQ(ReadRegularFile(folder / "a.zvk", 64).Bytes, "old a");
  EXPECT_EQ(EntriesOf(folder), (std::vector<std::string>{"a.zvk", "b.zvk"}));
}

}  // namespace
}  // namespace tredlix
