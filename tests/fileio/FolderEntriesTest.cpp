// Folders as the system sees them: links not followed, whatever the platform's library sees.
#include "fileio/FolderEntries.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ScratchFiles.h"

namespace tredlix {
namespace {

namespace fs = std::filesystem;

#ifdef _WIN32
// Wine 8 answers that it made the link and makes none.
bool MakeLink(const fs::path& target, const fs::path& link) {
  // Without this flag the call needs a privilege that ordinary accounts lack; with it, Windows in
  // developer mode lets them make links.
  constexpr DWORD WithoutPrivilege = 0x2;  // SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE
  // The answer alone proves nothing, so the link is looked up as well. GetFileAttributesW reads
  // the link itself and does not follow it, so a link to nothing still passes.
  return CreateSymbolicLinkW(link.c_str(), target.c_str(), WithoutPrivilege) != 0 &&
         GetFileAttributesW(link.c_str()) != INVALID_FILE_ATTRIBUTES;
}
#else
// symlink stores the target as text and does not check it, so a link to a missing name succeeds
// too.
bool MakeLink(const fs::path& target, const fs::path& link) { return ::symlink(target.c_str(), link.c_str()) == 0; }
#endif

using Entries = std::vector<std::pair<fs::path, EntryKind>>;

// A folder with a file, a folder and a file of a Japanese name; MakeLinks adds "link" to the file and
// "dangling" to nothing.
class FolderEntriesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = testing::FreshTestFolder();
    testing::WriteWholeFile(folder_ / "file", "x");
    testing::WriteWholeFile(folder_ / fs::path(u8"1-中央ペダル.zvk"), "x");
    fs::create_directory(folder_ / "folder");
  }

  // Both targets are relative and are resolved from the folder of the link, so "file" means
  // folder_ / "file". If the first link cannot be made, the second is not tried and the caller
  // skips its test.
  bool MakeLinks() const { return MakeLink("file", folder_ / "link") && MakeLink("missing", folder_ / "dangling"); }

  // `targets`: what each entry leads to where that is not the entry itself.
  void ExpectListedAndEach(const Entries& expected, const Entries& targets = {}) const {
    // Checks the listing as a whole first, then asks for each expected entry by its path, so that
    // ListFolder, KindOfEntry and KindOfTarget are held to the same answers.
    const auto listed = ListFolder(folder_);
    ASSERT_TRUE(listed.Ok()) << listed.Error().message();
    Entries entries;
    for (const FolderEntry& entry : *listed) entries.emplace_back(entry.Name, entry.Kind);
    // A directory comes in no promised order, so the entries are sorted by name. `expected` is
    // compared as it stands and must therefore be written in that order: "1-...", "dangling",
    // "file", "folder", "link".
    std::sort(entries.begin(), entries.end());
    EXPECT_EQ(entries, expected);
    for (const auto& entry : expected) {
      // Not a structured binding: clang 14 lets no lambda capture one.
      const auto& name = entry.first;
      const auto kind = entry.second;
      const auto one = KindOfEntry(folder_ / name);
      ASSERT_TRUE(one.Ok()) << name << ": " << one.Error().message();
      EXPECT_EQ(*one, kind) << name;
      // An entry without a line in `targets` must lead to itself, so both questions get the same
      // kind. "link" differs: SymbolicLink as an entry, RegularFile as a target.
      const auto target = std::find_if(targets.begin(), targets.end(), [&](const auto& t) { return t.first == name; });
      const auto ledTo = KindOfTarget(folder_ / name);
      ASSERT_TRUE(ledTo.Ok()) << name << ": " << ledTo.Error().message();
      EXPECT_EQ(*ledTo, target == targets.end() ? kind : target->second) << name;
    }
  }

  fs::path folder_;
};

// Kept in sorted order, as ExpectListedAndEach compares it with a sorted listing.
const Entries WithoutLinks = {{fs::path(u8"1-中央ペダル.zvk"), EntryKind::RegularFile},
                              {"file", EntryKind::RegularFile},
                              {"folder", EntryKind::Folder}};

TEST_F(FolderEntriesTest, EachEntryIsListedAsWhatItIs) {
  ExpectListedAndEach(WithoutLinks);
  // A missing name is an answer here and not an error: the result is Ok and holds
  // EntryKind::Missing. ListFolder differs, as it fails for a missing folder.
  for (const auto& kindOf : {KindOfEntry, KindOfTarget}) {
    const auto missing = kindOf(folder_ / "missing");
    ASSERT_TRUE(missing.Ok()) << missing.Error().message();
    EXPECT_EQ(*missing, EntryKind::Missing);
  }
}

TEST_F(FolderEntriesTest, ALinkIsListedAsALinkNotAsWhatItLeadsTo) {
  if (!MakeLinks()) GTEST_SKIP() << "this system makes no symbolic links here";
  ExpectListedAndEach({{fs::path(u8"1-中央ペダル.zvk"), EntryKind::RegularFile},
                       {"dangling", EntryKind::SymbolicLink},
                       {"file", EntryKind::RegularFile},
                       {"folder", EntryKind::Folder},
                       {"link", EntryKind::SymbolicLink}},
                      {{"dangling", EntryKind::Missing}, {"link", EntryKind::RegularFile}});
}

// The target comes back as it was stored, relative and not joined to the folder, which is why
// "file" is compared and not folder_ / "file".
TEST_F(FolderEntriesTest, ALinkTellsWhatItHoldsWhetherOrNotThatExists) {
  if (!MakeLinks()) GTEST_SKIP() << "this system makes no symbolic links here";
  for (const auto& [link, target] : {std::pair{"link", "file"}, std::pair{"dangling", "missing"}}) {
    const auto read = LinkTarget(folder_ / link);
    ASSERT_TRUE(read.Ok()) << link << ": " << read.Error().message();
    EXPECT_EQ(*read, fs::path(target)) << link;
  }
  // An entry that is no link gives an error, not an empty path.
  EXPECT_FALSE(LinkTarget(folder_ / "file").Ok());
}

struct MakeCase {
  const char* path;
  // The zero value is no named error, so it can stand for success.
  std::errc expected;  // std::errc() for made or there
};

// Takes the folder and the links from FolderEntriesTest and adds the parameter, so SetUp builds a
// fresh folder for each path.
class MakeFoldersTest : public FolderEntriesTest, public ::testing::WithParamInterface<MakeCase> {};

TEST_P(MakeFoldersTest, FoldersAreMadeWithTheirParentsWhereNothingElseStands) {
  const MakeCase& c = GetParam();
  // Links are made just for the case that needs one, so the other paths are still tested where the
  // system makes none.
  if (std::string_view(c.path).starts_with("dangling") && !MakeLinks()) {
    GTEST_SKIP() << "this system makes no symbolic links here";
  }
  const auto made = MakeFolders(folder_ / c.path);
  if (c.expected == std::errc()) {
    ASSERT_TRUE(made.Ok()) << made.Error().message();
    EXPECT_EQ(*KindOfEntry(folder_ / c.path), EntryKind::Folder);
  } else {
    ASSERT_FALSE(made.Ok());
    EXPECT_EQ(made.Error(), c.expected) << made.Error().message();
  }
}

// A folder that is already there counts as success. A file in the way gives not_a_directory
// whether it is the last part ("file") or a parent ("file/sub"), and so does a link that leads to
// nothing.
INSTANTIATE_TEST_SUITE_P(Paths, MakeFoldersTest,
                         ::testing::Values(MakeCase{"new/nested/three", std::errc()}, MakeCase{"folder", std::errc()},
                                           MakeCase{"folder/sub", std::errc()},
                                           MakeCase{"file", std::errc::not_a_directory},
                                           MakeCase{"file/sub", std::errc::not_a_directory},
                                           MakeCase{"dangling", std::errc::not_a_directory}));

TEST(FolderListingTest, AMissingFolderIsNotFound) {
  const auto listed = ListFolder(testing::FreshTestFolder() / "missing");
  ASSERT_FALSE(listed.Ok());
  EXPECT_EQ(listed.Error(), std::errc::no_such_file_or_directory);
}

}  // namespace
}  // namespace tredlix
