// Saving and reading real files.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "FileSizeLimit.h"
#include "ScratchFiles.h"
#include "fileio/FileError.h"
#include "settingsfile/SettingsFileMessages.h"
#include "settingsfile/SettingsFileReader.h"
#include "settingsfile/SettingsFileWriter.h"

namespace tredlix {
namespace {

namespace fs = std::filesystem;

using testing::ReadWholeFile;
using testing::WriteWholeFile;

// Text of an errno value from the standard library, so that expectations don't depend on the
// wording of the platform.
std::string SystemText(int error) { return std::error_code(error, std::generic_category()).message(); }

class SettingsFileStorageTest : public ::testing::Test {
 protected:
  // The folder has to start empty, because the tests compare its entries with exact sets.
  void SetUp() override {
    folder_ = testing::FreshTestFolder();
    pedal_.OutputMode = ModeClick;
    pedal_.CommonData[0] = 1;
  }

  // Names directly inside the folder, without descending. A set makes the comparison independent
  // of the order of directory_iterator, which is unspecified, and any helper file left behind by a
  // save shows up as an extra name.
  std::set<std::string> FolderEntries() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_)) names.insert(entry.path().filename().string());
    return names;
  }

  // Version and time are fixed, so a test can predict the exact bytes by calling
  // FormatSettingsFile with the same arguments.
  Result<void, std::error_code> Save(const fs::path& path) {
    return SaveSettingsFile(path, pedal_, "2.3.2", "2024/3/5 9:05:07");
  }

  fs::path folder_;
  PedalSetting pedal_;
};

TEST_F(SettingsFileStorageTest, SaveCreatesTheFileAndNothingElse) {
  const fs::path target = folder_ / "ペダル.zvk";
  ASSERT_TRUE(Save(target).Ok());
  EXPECT_EQ(ReadWholeFile(target), FormatSettingsFile(pedal_, "2.3.2", "2024/3/5 9:05:07"));
  EXPECT_EQ(FolderEntries(), std::set<std::string>{"ペダル.zvk"});
}

TEST_F(SettingsFileStorageTest, SaveReplacesAnExistingFileAndKeepsItsPermissions) {
  const fs::path target = folder_ / "left.zvk";
  // Much longer than the 128 bytes of a file without additional data, so old contents left behind
  // the new text would be noticed.
  WriteWholeFile(target, std::string(5000, 'x'));
  fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);

  ASSERT_TRUE(Save(target).Ok());
  EXPECT_EQ(ReadWholeFile(target), FormatSettingsFile(pedal_, "2.3.2", "2024/3/5 9:05:07"));
  // The mask keeps the owner, group and other bits and drops the set-id and sticky bits.
  EXPECT_EQ(fs::status(target).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(FolderEntries(), std::set<std::string>{"left.zvk"});
}

// The parent folder is not created on the way: the save reports ENOENT and the test folder stays
// empty.
TEST_F(SettingsFileStorageTest, SaveIntoAMissingFolderReportsTheSystemError) {
  const auto saved = Save(folder_ / "missing" / "a.zvk");
  ASSERT_FALSE(saved.Ok());
  EXPECT_EQ(saved.Error().message(), SystemText(ENOENT));
  EXPECT_TRUE(FolderEntries().empty());
}

TEST_F(SettingsFileStorageTest, SaveOverAFolderLeavesTheFolderAlone) {
  const fs::path target = folder_ / "taken.zvk";
  fs::create_directory(target);
  // A file inside shows that the folder was neither removed nor emptied and made again.
  WriteWholeFile(target / "inside", "keep");

  const auto saved = Save(target);
  ASSERT_FALSE(saved.Ok());
  EXPECT_EQ(saved.Error().message(), SystemText(EISDIR));
  EXPECT_EQ(ReadWholeFile(target / "inside"), "keep");
  EXPECT_EQ(FolderEntries(), std::set<std::string>{"taken.zvk"});
}

TEST_F(SettingsFileStorageTest, SaveThatFailsWhileWritingLeavesTheOldFileAsItWas) {
  const fs::path target = folder_ / "right.zvk";
  // 40 bytes, so the old file itself fits under the limit of 64 set below.
  const std::string old = FormatSettingsFile(PedalSetting{}, "2.1.0", "2020/1/1 0:00:00").substr(0, 40);
  WriteWholeFile(target, old);

  Result<void, std::error_code> saved;
  {
    // The byte order mark and the header lines alone take 68 bytes, so the save has to fail with
    // EFBIG before it is complete. The block lifts the limit before the checks, which may
    // themselves write output; saved is declared outside so that it outlives the block.
    const testing::FileSizeLimit limit(64);
    saved = Save(target);
  }
  ASSERT_FALSE(saved.Ok());
  EXPECT_EQ(saved.Error().message(), SystemText(EFBIG));
  EXPECT_EQ(ReadWholeFile(target), old);
  EXPECT_EQ(FolderEntries(), std::set<std::string>{"right.zvk"});
}

TEST_F(SettingsFileStorageTest, SavedFileReadsBack) {
  const fs::path target = folder_ / "multi.zvk";
  // Only this mode carries AdditionalData through the file. With another one the 0xA5 bytes would
  // not be written and the copy would keep its own.
  pedal_.OutputMode = ModeMultipleOutput;
  pedal_.AdditionalData.fill(0xA5);
  ASSERT_TRUE(Save(target).Ok());

  const SettingsFileRead result = ReadSettingsFile(target);
  ASSERT_TRUE(result.Ok());
  PedalSetting copy;
  ApplySettingsFile(*result, copy);
  EXPECT_EQ(copy, pedal_);
}

// For a failure of the system the message is the system's text alone, without the path and
// whichever language is asked for. Reading a folder reports EISDIR, not the file layer's own
// NotRegularFile.
TEST_F(SettingsFileStorageTest, UnreadableFilesGiveTheSystemErrorText) {
  const SettingsFileRead missing = ReadSettingsFile(folder_ / "none.zvk");
  ASSERT_FALSE(missing.Ok());
  EXPECT_EQ(missing.Error().Status, SettingsFileStatus::CannotRead);
  EXPECT_EQ(SettingsFileReadMessage(missing.Error(), "none.zvk", Language::English), SystemText(ENOENT));

  const SettingsFileRead folder = ReadSettingsFile(folder_);
  ASSERT_FALSE(folder.Ok());
  EXPECT_EQ(folder.Error().Status, SettingsFileStatus::CannotRead);
  EXPECT_EQ(SettingsFileReadMessage(folder.Error(), "folder", Language::Japanese), SystemText(EISDIR));
}

struct MessageCase {
  SettingsFileStatus status;
  const char* message;
};

TEST(SettingsFileReadMessageTest, PathInFrontOfEachRejection) {
  const MessageCase cases[] = {
      {SettingsFileStatus::MissingItem, "/home/u/a.zvk には必要な項目がありません。"},
      {SettingsFileStatus::NotUsable, "/home/u/a.zvk は、このフットスイッチの設定には使えません。"},
      {SettingsFileStatus::IncorrectData, "/home/u/a.zvk には正しくないデータが含まれています。"},
      {SettingsFileStatus::CannotRead, "通常のファイルではありません"},
  };
  for (const auto& c : cases) {
    SettingsFileProblem problem;
    problem.Status = c.status;
    // Only CannotRead takes its text from the error code; the other statuses have a sentence of
    // their own with the path in front.
    if (c.status == SettingsFileStatus::CannotRead) problem.Error = FileError::NotRegularFile;
    EXPECT_EQ(SettingsFileReadMessage(problem, "/home/u/a.zvk", Language::Japanese), c.message);
  }
}

struct FileErrorTextCase {
  std::error_code Error;
  Language In;
  std::string Text;
};

// The limit passed in supplies the 64 KiB of the first two texts. A code from the system, here
// EACCES, keeps the system's wording even when Japanese is asked for.
TEST(FileErrorText, RefusalsOfTheFileLayerInTheUsersLanguage) {
  const std::vector<FileErrorTextCase> cases{
      {FileError::TooLarge, Language::Japanese, "ファイルが大きすぎます（64 KiB を超えています）"},
      {FileError::TooLarge, Language::English, "File too large (more than 64 KiB)"},
      {FileError::NotRegularFile, Language::Japanese, "通常のファイルではありません"},
      {FileError::NotRegularFile, Language::English, "Not a regular file"},
      {std::error_code(EACCES, std::generic_category()), Language::Japanese,
       std::error_code(EACCES, std::generic_category()).message()},
  };
  for (const FileErrorTextCase& c : cases) {
    EXPECT_EQ(FileErrorText(c.Error, SettingsFileLimit, c.In), c.Text) << c.Error.message();
  }
}

}  // namespace
}  // namespace tredlix
