/*
 * Checks the order in which replacing a file, or a set of files, reaches the disk. The replacement
 * runs in a traced child process, and its system calls are turned into short texts such as "sync
 * ." that are compared with the expected sequence. The child works on real files, so the folder
 * can also be inspected afterwards. Where tracing is not allowed the tests are skipped.
 */
#include "ScratchFiles.h"
#include "fileio/FileReplace.h"
#include "fileio/FileSetReplace.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "TracedChild.h"

namespace tredlix {
namespace {

namespace fs = std::filesystem;
using testing::SystemCall;
using testing::TracedChild;

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string ReadWholeFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Paths are later made relative by comparing their text alone, so a symbolic link on the way to
// the test folder would spoil the names.
fs::path FreshFolder() { return fs::canonical(testing::FreshTestFolder()); }

// What a replacement does on the way to the disk, in order: the temporary file created,
// each file or folder synced, the rename. Paths are named relative to `folder`.
std::vector<std::string> DiskSteps(const fs::path& target, const fs::path& folder) {
  // _exit ends the child without running the exit handlers it shares with the test program. Its
  // code tells whether the replacement succeeded and is checked through Finish.
  TracedChild child([&] { _exit(ReplaceFileContents(target, "new contents").Ok() ? 0 : 1); });
  std::vector<std::string> steps;
  bool creating = false;
  while (const auto call = child.Next()) {
    // A call is seen on entry and again on exit. Its kind is noted on entry, and the descriptor is
    // known only on exit; a failed attempt has a negative result and is not listed.
    if (!call->Exit) creating = testing::CreatesFileExclusively(*call);
    if (call->Exit && creating && call->Result >= 0) {
      steps.push_back("create " + child.PathOf(call->Result).lexically_relative(folder).string());
    }
    if (testing::SyncsFile(*call)) {
      const auto fd = static_cast<std::int64_t>(call->Arguments[0]);
      steps.push_back("sync " + child.PathOf(fd).lexically_relative(folder).string());
    }
    if (testing::Renames(*call)) steps.push_back("rename");
  }
  EXPECT_EQ(child.Finish(), 0);
  return steps;
}

// One starting state of the path that is saved to.
struct DurabilityCase {
  const char* name;
  bool existing;
  const char* linkTo;  // the path saved to is a link to the target in this folder; "" for none
};

TEST(FileReplaceTest, TheNewFileReachesTheDiskBeforeItsNameAndTheNameAfterwards) {
  if (!TracedChild::Available()) GTEST_SKIP() << "this system does not let a process trace its child";
  const DurabilityCase cases[] = {
      {"new file", false, ""}, {"existing file", true, ""}, {"through a link", true, "elsewhere"}};
  const fs::path folder = FreshFolder();
  for (const auto& c : cases) {
    const fs::path targetFolder = folder / c.name / c.linkTo;
    fs::create_directories(targetFolder);
    const fs::path target = targetFolder / "a.zvk";
    if (c.existing) std::ofstream(target) << "old";
    fs::path saved = target;
    if (*c.linkTo) {
      saved = folder / c.name / "link.zvk";
      fs::create_symlink(target, saved);
    }
    // Steps are named relative to the folder of the target, not of the link, so the third case
    // also shows that the temporary file is created and the folder synced there.
    const std::vector<std::string> steps = DiskSteps(saved, targetFolder);
    // Exactly four steps, which also guards the indexing below.
    ASSERT_EQ(steps.size(), 4u) << c.name << ": " << ::testing::PrintToString(steps);
    EXPECT_THAT(steps[0], ::testing::StartsWith("create .tredlix")) << c.name;
    // Dropping the 7 characters of "create " leaves the name, so the file synced must be the very
    // one just created.
    EXPECT_EQ(steps[1], "sync " + steps[0].substr(7)) << c.name;
    EXPECT_EQ(steps[2], "rename") << c.name;
    // The rename is a change to the folder, so the folder needs its own sync before the new name
    // is sure to last.
    EXPECT_EQ(steps[3], "sync .") << c.name;
  }
}

// What a change of several files does on the way to the disk, in order, with the paths relative
// to the folder and temporary names shown as "tmp".
std::vector<std::string> SetSteps(const fs::path& folder, const std::vector<NewFileContents>& files,
                                  const std::vector<fs::path>& removed) {
  TracedChild child([&] { _exit(ReplaceFileSet(folder, files, removed).Ok() ? 0 : 1); });
  std::vector<std::string> steps;
  // Temporary names differ from run to run and are reduced to one word. In the link and rename
  // steps "tmp" is fixed text, so only the other name is taken from the call.
  const auto shown = [&](const fs::path& path) {
    const std::string name = path.lexically_relative(folder).string();
    return name.starts_with(".tredlix") ? std::string("tmp") : name;
  };
  bool creating = false;
  while (const auto call = child.Next()) {
    if (!call->Exit) creating = testing::CreatesFileExclusively(*call);
    if (call->Exit && creating && call->Result >= 0) steps.push_back("create " + shown(child.PathOf(call->Result)));
    if (testing::SyncsFile(*call)) {
      steps.push_back("sync " + shown(child.PathOf(static_cast<std::int64_t>(call->Arguments[0]))));
    }
    if (testing::Links(*call))
      steps.push_back("link " + shown(child.TextAt(testing::FirstPathArgument(*call))) + " tmp");
    if (testing::Renames(*call))
      steps.push_back("rename tmp " + shown(child.TextAt(testing::SecondPathArgument(*call))));
    if (testing::Unlinks(*call)) steps.push_back("unlink " + shown(child.TextAt(testing::FirstPathArgument(*call))));
  }
  EXPECT_EQ(child.Finish(), 0);
  return steps;
}

TEST(FileSetReplaceTest, EveryNewFileReachesTheDiskBeforeAnyNameChanges) {
  if (!TracedChild::Available()) GTEST_SKIP() << "this system does not let a process trace its child";
  const fs::path folder = FreshFolder();
  std::ofstream(folder / "a") << "old a";
  std::ofstream(folder / "c") << "old c";
  // Points to a name that does not exist. Unlike the single replacement above, which follows a
  // link, the change of a set must replace the link itself.
  fs::create_symlink("elsewhere", folder / "b");
  const std::vector<std::string> steps =
      SetSteps(folder, {{folder / "a", "new a"}, {folder / "b", "new b"}}, {folder / "c"});
  // Both new files are synced before the first name changes. Each old entry first gets a second
  // name, so it stays reachable until the folder is synced; the three unlinks at the end remove
  // those second names of a, b and c.
  EXPECT_EQ(steps, (std::vector<std::string>{"create tmp", "sync tmp", "create tmp", "sync tmp",     // the new files
                                             "link a tmp", "rename tmp a",                           // kept, replaced
                                             "link b tmp", "rename tmp b",                           // the link too
                                             "link c tmp", "unlink c",                               // kept, removed
                                             "sync .", "unlink tmp", "unlink tmp", "unlink tmp"}));  // the kept ones
  EXPECT_EQ(ReadWholeFile(folder / "a"), "new a");
  EXPECT_EQ(ReadWholeFile(folder / "b"), "new b");
  EXPECT_FALSE(fs::is_symlink(folder / "b"));
  EXPECT_FALSE(fs::exists(folder / "c"));
  // Only a and b may remain, so no kept or temporary file is left and nothing was written through
  // the link.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2);
}

}  // namespace
}  // namespace tredlix
