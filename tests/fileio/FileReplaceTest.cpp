#include "fileio/FileReplace.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "TracedChild.h"

namespace tredlix {
namespace {

namespace fs = std::filesystem;
using testing::SystemCall;
using testing::TracedChild;

fs::path FreshFolder() {
  const fs::path folder =
      fs::temp_directory_path() / ::testing::UnitTest::GetInstance()->current_test_info()->name();
  fs::remove_all(folder);
  fs::create_directories(folder);
  return fs::canonical(folder);
}

// What a replacement does on the way to the disk, in order: the temporary file created,
// each file or folder synced, the rename. Paths are named relative to `folder`.
std::vector<std::string> DiskSteps(const fs::path& target, const fs::path& folder) {
  TracedChild child([&] { _exit(ReplaceFileContents(target, "new contents") ? 1 : 0); });
  std::vector<std::string> steps;
  bool creating = false;
  while (const auto call = child.Next()) {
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
    const std::vector<std::string> steps = DiskSteps(saved, targetFolder);
    ASSERT_EQ(steps.size(), 4u) << c.name << ": " << ::testing::PrintToString(steps);
    EXPECT_THAT(steps[0], ::testing::StartsWith("create .tredlix")) << c.name;
    EXPECT_EQ(steps[1], "sync " + steps[0].substr(7)) << c.name;
    EXPECT_EQ(steps[2], "rename") << c.name;
    EXPECT_EQ(steps[3], "sync .") << c.name;
  }
}

}  // namespace
}  // namespace tredlix
