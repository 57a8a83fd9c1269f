// A change of a file set whose renames fail where the real system may make them fail.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ScratchFiles.h"
#include "fileio/BoundedRead.h"
#include "fileio/FileMove.h"
#include "fileio/FileReplace.h"
#include "fileio/FileSetReplace.h"

namespace tredlix {
namespace {

namespace fs = std::filesystem;

// Every entry of the folder with what it holds.
std::map<std::string, std::string> FolderContents(const fs::path& folder) {
  std::map<std::string, std::string> contents;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const FileRead read = ReadRegularFile(entry.path(), 64);
    contents[entry.path().filename().string()] = read ? *read : "(unreadable)";
  }
  return contents;
}

struct TakeBackCase {
  const char* what;
  std::set<int> failingMoves;  // by the order of the calls, from 1
  std::vector<std::pair<const char*, const char*>> setAside;
  std::map<std::string, std::string> folderAfter;
};

class FileSetTakeBackTest : public ::testing::TestWithParam<TakeBackCase> {};

// The renames of writing a, b and c: the new a, the new b, the new c (which fails in every case),
// then the earlier b back, the earlier a back.
TEST_P(FileSetTakeBackTest, AnEarlierFileThatCannotGoBackIsKeptUnderARecoveryNameAndNamed) {
  const TakeBackCase& c = GetParam();
  const fs::path folder = testing::FreshTestFolder();
  ASSERT_TRUE(ReplaceFileContents(folder / "a", "old a").Ok());
  ASSERT_TRUE(ReplaceFileContents(folder / "b", "old b").Ok());
  ASSERT_TRUE(ReplaceFileContents(folder / "a.recovered", "the user's").Ok());  // never overwritten
  int calls = 0;
  const MoveEntry scriptedMove = [&](const fs::path& from, const fs::path& to) {
    ++calls;
    return c.failingMoves.contains(calls) ? std::make_error_code(std::errc::permission_denied)
                                          : MoveReplacing(from, to);
  };

  const auto change = ReplaceFileSet(
      folder, {{folder / "a", "new a"}, {folder / "b", "new b"}, {folder / "c", "new c"}}, {}, scriptedMove);

  ASSERT_FALSE(change.Ok());
  EXPECT_EQ(change.Error().Error, std::errc::permission_denied);
  EXPECT_EQ(change.Error().Path, folder / "c");
  std::vector<std::pair<fs::path, fs::path>> setAside;
  for (const EarlierFileSetAside& file : change.Error().SetAside) setAside.emplace_back(file.Name, file.StandsAt);
  std::vector<std::pair<fs::path, fs::path>> expected;
  for (const auto& [name, standsAt] : c.setAside) expected.emplace_back(folder / name, folder / standsAt);
  EXPECT_EQ(setAside, expected);
  EXPECT_EQ(FolderContents(folder), c.folderAfter);
}

INSTANTIATE_TEST_SUITE_P(
    MovesBack, FileSetTakeBackTest,
    ::testing::Values(
        TakeBackCase{
            "every_earlier_file_goes_back", {3}, {}, {{"a", "old a"}, {"b", "old b"}, {"a.recovered", "the user's"}}},
        TakeBackCase{"one_move_back_fails",
                     {3, 4},
                     {{"b", "b.recovered"}},
                     {{"a", "old a"}, {"b", "new b"}, {"b.recovered", "old b"}, {"a.recovered", "the user's"}}},
        TakeBackCase{"every_move_back_fails",
                     {3, 4, 5},
                     {{"b", "b.recovered"}, {"a", "a.recovered-2"}},
                     {{"a", "new a"},
                      {"a.recovered", "the user's"},
                      {"a.recovered-2", "old a"},
                      {"b", "new b"},
                      {"b.recovered", "old b"}}}),
    [](const auto& param) { return std::string(param.param.what); });

}  // namespace
}  // namespace tredlix
