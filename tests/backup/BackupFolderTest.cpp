/*
 * Pins down how backup file names are built, read back and found in a folder. A zero-based pedal
 * index goes into a name and comes out as a one-based number, and the folder listing groups paths
 * under that same number. The tests check exact names, the characters used, a table of hand-made
 * names, and a real scratch folder.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "ScratchFiles.h"
#include "backup/BackupFolder.h"

namespace tredlix {
namespace {

namespace fs = std::filesystem;

TEST(BackupFileNameTest, NumberNameAndExtension) {
  EXPECT_EQ(BackupFileName(0, 3), fs::path(u8"1-中央ペダル.zvk"));
  EXPECT_EQ(BackupFileName(4, 5), fs::path(u8"5-右端ペダル.zvk"));
}

// What one of the three systems refuses in a file name: their reserved characters, control
// characters, a trailing dot or space, and Windows' device names.
TEST(BackupFileNameTest, EveryNameIsValidOnLinuxWindowsAndMacOs) {
  for (int pedalCount = 1; pedalCount <= 5; ++pedalCount) {
    for (int pedal = 0; pedal < pedalCount; ++pedal) {
      // Checked as UTF-8 bytes. char8_t is unsigned, so the bytes of Japanese characters (0x80 and
      // up) pass the 0x20 test below.
      const std::u8string name = BackupFileName(pedal, pedalCount).u8string();
      SCOPED_TRACE(std::string(name.begin(), name.end()));
      // The number, dash and extension alone take 6 bytes, so a longer name must carry a label.
      EXPECT_GT(name.size(), std::u8string(u8"1-.zvk").size());
      for (const char8_t c : name) {
        EXPECT_TRUE(c >= 0x20 && c != 0x7F) << int(c);
        EXPECT_EQ(std::u8string_view(u8"<>:\"/\\|?*").find(c), std::u8string_view::npos) << char(c);
      }
      // Index 0 becomes "1-..." and must read back as 1, hence the + 1.
      EXPECT_EQ(PedalNumberOfFileName(BackupFileName(pedal, pedalCount)), pedal + 1);
    }
  }
}

struct FileNameCase {
  const char* name;
  std::optional<int> pedal;
};

// A leading zero is accepted, "02" giving 2, and the extension matches in either case. Zero, a
// missing dash and a number too large for a 32-bit int give no pedal.
TEST(PedalNumberOfFileNameTest, OnlyTheLeadingNumberCounts) {
  const FileNameCase cases[] = {
      {"1-中央ペダル.zvk", 1},
      {"3-renamed by hand.ZVK", 3},
      {"12-x.zvk", 12},
      {"02-x.zvk", 2},
      {"0-x.zvk", std::nullopt},
      {"1.zvk", std::nullopt},
      {"-1-x.zvk", std::nullopt},
      {"x-1.zvk", std::nullopt},
      {"1-x.zvk.bak", std::nullopt},
      {"1-x.txt", std::nullopt},
      {"99999999999-x.zvk", std::nullopt},
  };
  for (const auto& c : cases) {
    // The cast to char8_t makes the path take the bytes as UTF-8 instead of the platform's narrow
    // encoding.
    EXPECT_EQ(PedalNumberOfFileName(fs::path(reinterpret_cast<const char8_t*>(c.name))), c.pedal) << c.name;
  }
}

TEST(ListBackupFolderTest, FindsTheBackupFilesByPedal) {
  const fs::path folder = testing::FreshTestFolder();
  // "2-b" is created before "2-a", yet the expected list is sorted. The files are empty, so names
  // alone must decide.
  for (const char* name : {"2-b.zvk", "1-a.zvk", "2-a.zvk", "notes.txt", "x.zvk"}) std::ofstream(folder / name) << "";
  const BackupFolderListing listing = ListBackupFolder(folder);
  ASSERT_TRUE(listing.Ok()) << listing.Error().message();
  const std::map<int, std::vector<fs::path>> expected = {{1, {folder / "1-a.zvk"}},
                                                         {2, {folder / "2-a.zvk", folder / "2-b.zvk"}}};
  EXPECT_EQ(*listing, expected);

  const BackupFolderListing missing = ListBackupFolder(folder / "missing");
  ASSERT_FALSE(missing.Ok());
  EXPECT_EQ(missing.Error(), std::errc::no_such_file_or_directory);
}

}  // namespace
}  // namespace tredlix
