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

// A path built from char8_t is read as UTF-8 on every platform, while plain char follows the
// system's own encoding on Windows.
fs::path Utf8Path(std::u8string_view text) { return fs::path(text); }

// Returns the names as UTF-8 bytes, sorted because a directory iterator gives no fixed order.
std::vector<std::string> EntriesOf(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::u8string name = entry.path().filename().u8string();
    names.emplace_back(name.begin(), name.end());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// What a small file holds; empty when it cannot be read, which the comparison then shows.
std::string BytesOf(const fs::path& file) {
  // The limit of 64 bytes is above every content compared through this function; a longer file
  // would also come back as empty.
  const FileRead read = ReadRegularFile(file, 64);
  return read ? *read : std::string();
}

struct NameCase {
  const char* what;
  std::u8string_view relative;  // below the test's folder
};

class FileNamesTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(FileNamesTest, ReplacedWholeAndReadBackWithNothingLeftBeside) {
  const fs::path folder = testing::FreshTestFolder();
  const fs::path target = folder / Utf8Path(GetParam().relative);
  // Needed for the case whose file lies in a subfolder.
  fs::create_directories(target.parent_path());
  // The first call creates the file and the second replaces it, so both ways are covered for each
  // name.
  ASSERT_TRUE(ReplaceFileContents(target, "old contents").Ok());
  ASSERT_TRUE(ReplaceFileContents(target, "new contents").Ok());
  const FileRead read = ReadRegularFile(target, 1024);
  ASSERT_TRUE(read.Ok()) << read.Error().Reason();
  EXPECT_EQ(*read, "new contents");
  // The target must be the only entry, which rules out a temporary file left by either call.
  EXPECT_EQ(EntriesOf(target.parent_path()), std::vector<std::string>{[&] {
              const std::u8string name = target.filename().u8string();
              return std::string(name.begin(), name.end());
            }()});
}

INSTANTIATE_TEST_SUITE_P(Names, FileNamesTest,
                         ::testing::Values(NameCase{"plain", u8"setting.zvk"}, NameCase{"japanese", u8"中央ペダル.zvk"},
                                           NameCase{"japanese_folder", u8"バックアップ/1-中央ペダル.zvk"}),
                         [](const auto& param) { return std::string(param.param.what); });

// Both calls must report the folder as such, and the empty listing shows that the refused write
// left no temporary file inside it.
TEST(FileGuaranteesTest, AFolderIsNeitherReadNorReplaced) {
  const fs::path folder = testing::FreshTestFolder();
  const FileRead read = ReadRegularFile(folder, 1024);
  ASSERT_FALSE(read.Ok());
  EXPECT_EQ(read.Error().Error, std::errc::is_a_directory);
  const auto replaced = ReplaceFileContents(folder, "x");
  ASSERT_FALSE(replaced.Ok());
  EXPECT_EQ(replaced.Error(), std::errc::is_a_directory);
  EXPECT_EQ(EntriesOf(folder), std::vector<std::string>{});
}

TEST(FileGuaranteesTest, AFileLongerThanTheLimitIsRefused) {
  const fs::path file = testing::FreshTestFolder() / "big";
  // One byte over the first limit below. The second read allows exactly 1025, so the limit itself
  // still counts as allowed.
  ASSERT_TRUE(ReplaceFileContents(file, std::string(1025, 'x')).Ok());
  const FileRead tooLarge = ReadRegularFile(file, 1024);
  ASSERT_FALSE(tooLarge.Ok());
  EXPECT_EQ(tooLarge.Error().Error, FileError::TooLarge);
  const FileRead whole = ReadRegularFile(file, 1025);
  ASSERT_TRUE(whole.Ok()) << whole.Error().Reason();
  EXPECT_EQ(whole->size(), 1025u);
}

// Names of devices, which are never opened: the same calls that take a settings file take these.
#ifdef _WIN32
const std::vector<std::u8string_view> DeviceNames = {u8"NUL",        u8"con",  u8"CON.zvk", u8"com1", u8"LPT9.txt",
                                                     u8R"(\\.\NUL)", u8"NUL:", u8"COM1:",   u8"com²", u8"LPT³.txt"};
#else
// The error must be NotRegularFile for both, even for /dev/zero, which yields bytes without end
// and would pass any size limit.
const std::vector<std::u8string_view> DeviceNames = {u8"/dev/null", u8"/dev/zero"};
#endif

TEST(FileGuaranteesTest, DevicesAreRefusedAsNoRegularFile) {
  for (const std::u8string_view name : DeviceNames) {
    const fs::path device = fs::path(name);
    const FileRead read = ReadRegularFile(device, 1024);
    ASSERT_FALSE(read.Ok()) << device;
    EXPECT_EQ(read.Error().Error, FileError::NotRegularFile) << device;
    // Replacing has to refuse as well, since a rename onto such a name would put an ordinary file
    // in the place of the device.
    const auto replaced = ReplaceFileContents(device, "x");
    ASSERT_FALSE(replaced.Ok()) << device;
    EXPECT_EQ(replaced.Error(), FileError::NotRegularFile) << device;
  }
}

TEST(FileGuaranteesTest, TheLockedFileCanBeReplacedAndTheStampTellsTheVersions) {
  const fs::path file = testing::FreshTestFolder() / Utf8Path(u8"状態.json");
  ASSERT_TRUE(ReplaceFileContents(file, "first").Ok());
  // Declared outside the block because it is compared after the first lock has gone.
  FileStamp first;
  {
    // Lives only to the end of the block, so the file is unlocked before it is locked again below.
    const auto locked = LockedFile::Lock(file);
    ASSERT_TRUE(locked.Ok()) << locked.Error().message();
    first = locked->Stamp();
    const FileRead read = locked->Read(1024);
    ASSERT_TRUE(read.Ok()) << read.Error().Reason();
    EXPECT_EQ(*read, "first");
    // The holder of the lock changes the file the way every program does.
    ASSERT_TRUE(ReplaceFileContents(file, "second, longer").Ok());
  }
  const auto again = LockedFile::Lock(file);
  ASSERT_TRUE(again.Ok()) << again.Error().message();
  // The contents differ in length as well as in time, so the stamps do not have to tell two
  // versions apart by time alone.
  EXPECT_FALSE(again->Stamp() == first);
  const FileRead read = again->Read(1024);
  ASSERT_TRUE(read.Ok()) << read.Error().Reason();
  EXPECT_EQ(*read, "second, longer");
}

TEST(FileGuaranteesTest, AMissingFileCannotBeLocked) {
  // Locking must not create the file: a missing one is reported as an error.
  const auto locked = LockedFile::Lock(testing::FreshTestFolder() / "missing.json");
  ASSERT_FALSE(locked.Ok());
  EXPECT_EQ(locked.Error(), std::errc::no_such_file_or_directory);
}

TEST(FileGuaranteesTest, AFileSetIsWrittenAndRemovedWholeWithNothingLeftBeside) {
  const fs::path folder = testing::FreshTestFolder();
  ASSERT_TRUE(ReplaceFileContents(folder / Utf8Path(u8"1-中央ペダル.zvk"), "old 1").Ok());
  ASSERT_TRUE(ReplaceFileContents(folder / "stale.zvk", "stale").Ok());
  // Covers the three kinds of change in one call: the first file is replaced, the second is new
  // and the third is removed.
  const auto change = ReplaceFileSet(
      folder, {{folder / Utf8Path(u8"1-中央ペダル.zvk"), "new 1"}, {folder / Utf8Path(u8"2-左ペダル.zvk"), "new 2"}},
      {folder / "stale.zvk"});
  ASSERT_TRUE(change.Ok()) << change.Error().Error.message();
  EXPECT_EQ(BytesOf(folder / Utf8Path(u8"1-中央ペダル.zvk")), "new 1");
  EXPECT_EQ(BytesOf(folder / Utf8Path(u8"2-左ペダル.zvk")), "new 2");
  // Two entries remain, so stale.zvk is gone and no temporary file was left.
  EXPECT_EQ(EntriesOf(folder).size(), 2u);
}

TEST(FileGuaranteesTest, AFileSetWithAFolderInTheWayChangesNothing) {
  const fs::path folder = testing::FreshTestFolder();
  ASSERT_TRUE(ReplaceFileContents(folder / "a.zvk", "old a").Ok());
  fs::create_directory(folder / "b.zvk");
  // The file that could be replaced comes first and the folder second, so a change made one file
  // at a time would already have written "new a" before it failed.
  const auto change = ReplaceFileSet(folder, {{folder / "a.zvk", "new a"}, {folder / "b.zvk", "new b"}}, {});
  ASSERT_FALSE(change.Ok());
  EXPECT_EQ(change.Error().Error, std::errc::is_a_directory);
  // The error names the entry in the way, not the folder of the set.
  EXPECT_EQ(change.Error().Path, folder / "b.zvk");
  EXPECT_EQ(BytesOf(folder / "a.zvk"), "old a");
  // Exactly the two entries from before: the new contents prepared for a.zvk must be cleaned up as
  // well.
  EXPECT_EQ(EntriesOf(folder), (std::vector<std::string>{"a.zvk", "b.zvk"}));
}

}  // namespace
}  // namespace tredlix
