/*
 * Reads backup folders written by the tests and checks what comes back: either a set of pedal
 * files keyed by one-based number, or an error that lists each rejected file or the folder's own
 * failure. A set that was read can then be compared by save time and fitted to a device's pedal
 * count.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "RecordBuilder.h"
#include "ScratchFiles.h"
#include "backup/BackupRead.h"
#include "settingsfile/SettingsFileWriter.h"

namespace tredlix {
namespace {

namespace fs = std::filesystem;
using test::MakeRecord;

// The temporary stream is destroyed at the end of the statement, so the file is flushed and closed
// before a test reads it. Binary mode keeps the line ends as formatted.
void WriteFile(const fs::path& path, const PedalSetting& pedal, const char* savedAt) {
  std::ofstream(path, std::ios::binary) << FormatSettingsFile(pedal, "2.3.2", savedAt);
}

TEST(ReadBackupFolderTest, ReadsEveryFileAndTellsBackupsApartByTheirSaveTime) {
  const fs::path folder = testing::FreshTestFolder();
  WriteFile(folder / u8"1-左ペダル.zvk", MakeRecord(ModeKeyOutput, {0, 0x04}), "2024/3/5 9:05:07");
  WriteFile(folder / u8"2-右ペダル.zvk", MakeRecord(ModeClick, {0, 0x01}), "2024/3/5 9:05:07");
  const auto backup = ReadBackupFolder(folder);
  ASSERT_TRUE(backup.Ok());
  ASSERT_EQ(backup->size(), 2U);
  EXPECT_EQ(backup->at(1).Setting.CommonData[1], 0x04);
  EXPECT_EQ(backup->at(2).Setting.OutputMode, ModeClick);
  EXPECT_TRUE(SavedTogether(*backup));

  // Overwrites the second file with the same setting, so only the save time differs. The folder
  // still reads, but its files no longer count as saved together.
  WriteFile(folder / u8"2-右ペダル.zvk", MakeRecord(ModeClick, {0, 0x01}), "2024/3/6 10:00:00");
  EXPECT_FALSE(SavedTogether(*ReadBackupFolder(folder)));
}

// One bad file must not hide the next, and the problems come in pedal order. The two files for
// pedal 1 share a single problem.
TEST(ReadBackupFolderTest, NamesEveryFileItRejectsAndWhy) {
  const fs::path folder = testing::FreshTestFolder();
  WriteFile(folder / "1-a.zvk", MakeRecord(ModeKeyOutput, {0, 0x04}), "2024/3/5 9:05:07");
  WriteFile(folder / "1-b.zvk", MakeRecord(ModeKeyOutput, {0, 0x04}), "2024/3/5 9:05:07");
  std::ofstream(folder / "2-broken.zvk") << "not a settings file";
  WriteFile(folder / "3-mode 11.zvk", MakeRecord(11, {}), "2024/3/5 9:05:07");
  const auto backup = ReadBackupFolder(folder);
  ASSERT_FALSE(backup.Ok());
  const std::vector<BackupFileProblem>& problems = backup.Error().Files;
  ASSERT_EQ(problems.size(), 3U);
  EXPECT_EQ(problems[0].Files, (std::vector<fs::path>{folder / "1-a.zvk", folder / "1-b.zvk"}));
  // Two files claiming one pedal is a conflict between names, so there is no content problem to
  // report.
  EXPECT_FALSE(problems[0].Problem.has_value());
  ASSERT_TRUE(problems[1].Problem.has_value());
  EXPECT_EQ(problems[1].Problem->File.Status, SettingsFileStatus::MissingItem);
  ASSERT_TRUE(problems[2].Problem.has_value());
  EXPECT_EQ(problems[2].Problem->UnwritableMode, 11);

  const auto missing = ReadBackupFolder(folder / "missing");
  ASSERT_FALSE(missing.Ok());
  EXPECT_EQ(missing.Error().FolderError, std::errc::no_such_file_or_directory);
}

// The two lists count differently. With files 1, 3 and 4 on a three-pedal device, the gap is index
// 1 (file number 2), while the surplus is file number 4.
TEST(FitBackupTest, NamesPedalsWithoutFileAndFilesForPedalsTheDeviceLacks) {
  BackupSet backup;
  for (const int pedalNumber : {1, 3, 4}) backup[pedalNumber] = BackupFile{};
  const BackupFit fit = FitBackup(backup, 3);
  EXPECT_EQ(fit.PedalsWithoutFile, std::vector<int>{1});
  EXPECT_EQ(fit.FilesBeyondPedals, std::vector<int>{4});
  EXPECT_FALSE(fit.Whole());
  EXPECT_TRUE(FitBackup({{1, BackupFile{}}}, 1).Whole());
}

}  // namespace
}  // namespace tredlix
