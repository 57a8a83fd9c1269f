/*
 * Checks how processes are found and counted by name, on the real /proc and on small fake tables
 * written to the working folder, together with the single-instance rule built on the count. On the
 * real table, forked children under this program's name are held by pipes: one pipe tells the
 * parent that the child is set up, the other keeps it alive until it is released. Further tests
 * check the cut to 15 bytes and that only one user's processes count.
 */
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "process/ProcProcessLister.h"
#include "process/SingleInstance.h"

namespace tredlix::testing {
namespace {

std::string OwnExecutableName() { return std::filesystem::read_symlink("/proc/self/exe").filename().string(); }

TEST(ProcProcessLister, FindsThisTestProcessByItsExecutableName) {
  const ProcProcessLister lister;
  // The kernel keeps the first 15 bytes of the name.
  EXPECT_EQ(lister.OwnProcessName(), OwnExecutableName().substr(0, 15));
  // The full file name is passed on purpose: it may be longer than what the kernel keeps and must
  // still match.
  EXPECT_EQ(lister.CountProcessesNamed(OwnExecutableName()), 1);
  EXPECT_EQ(lister.CountProcessesNamed("no-such-process-name"), 0);
}

// A child process under our name that lives until Release(); `prepare` runs in it first.
class NamesakeChild {
 public:
  template <typename Prepare>
  explicit NamesakeChild(Prepare prepare) {
    int ready[2];
    int release[2];
    // On failure the fields keep their defaults, so Prepared() is false and Release() has nothing
    // to do.
    if (pipe(ready) != 0 || pipe(release) != 0) {
      return;
    }
    pid_ = fork();
    if (pid_ == 0) {
      close(ready[0]);
      // The child must give up its own copy of the write end, or its read below would never see
      // the end of the pipe.
      close(release[1]);
      const char result = prepare() ? 1 : 0;
      // Sent only after the preparation has run, so the parent cannot count processes while the
      // child is still changing its user.
      [[maybe_unused]] const auto written = write(ready[1], &result, 1);
      char byte = 0;
      // Nothing is ever written to this pipe; the read returns once the parent closes its end, or
      // when the parent itself ends.
      [[maybe_unused]] const auto ignored = read(release[0], &byte, 1);
      // Leaves without running exit handlers or flushing the output buffers copied from the
      // parent, which could print test output twice.
      _exit(0);
    }
    // Without this the read below would wait forever if the child ended before it wrote its byte.
    close(ready[1]);
    close(release[0]);
    release_ = release[1];
    char result = 0;
    prepared_ = pid_ > 0 && read(ready[0], &result, 1) == 1 && result == 1;
    close(ready[0]);
  }
  ~NamesakeChild() { Release(); }

  bool Prepared() const { return prepared_; }
  void Release() {
    // The descriptor also marks whether the child is still held, so the destructor may follow an
    // explicit Release() without harm.
    if (release_ >= 0) {
      close(release_);
      release_ = -1;
      int status = 0;
      // An ended child stays in /proc until it is waited for, so the count is back to one only
      // after this call.
      waitpid(pid_, &status, 0);
    }
  }

 private:
  pid_t pid_ = -1;
  int release_ = -1;
  bool prepared_ = false;
};

TEST(ProcProcessLister, CountsASecondProcessOfTheSameName) {
  NamesakeChild child([] { return true; });
  ASSERT_TRUE(child.Prepared());
  const ProcProcessLister lister;
  // This process and the child make two.
  EXPECT_EQ(lister.CountProcessesNamed(lister.OwnProcessName()), 2);
  EXPECT_TRUE(AnotherCopyIsRunning(lister));
  child.Release();
  EXPECT_EQ(lister.CountProcessesNamed(lister.OwnProcessName()), 1);
}

TEST(ProcProcessLister, LeavesOutACopyRunByAnotherUser) {
  if (geteuid() != 0) {
    GTEST_SKIP() << "only root can start a process as another user";
  }
  constexpr uid_t Nobody = 65534;
  // The kernel hands /proc/<pid> to root once a process changes its user, unless it asks to stay dumpable.
  NamesakeChild child([] { return setuid(Nobody) == 0 && prctl(PR_SET_DUMPABLE, 1) == 0; });
  ASSERT_TRUE(child.Prepared());
  const ProcProcessLister lister;
  EXPECT_EQ(lister.CountProcessesNamed(lister.OwnProcessName()), 1);
  EXPECT_FALSE(AnotherCopyIsRunning(lister));
  // The same table seen for the other user: now only the child counts and this process is left
  // out.
  EXPECT_EQ(ProcProcessLister("/proc", Nobody).CountProcessesNamed(lister.OwnProcessName()), 1);
}

// A fake /proc in the working folder; its folders belong to the user running the test.
std::filesystem::path FakeProcTable(const char* folder,
                                    std::initializer_list<std::pair<const char*, const char*>> comms) {
  const std::filesystem::path root = std::filesystem::current_path() / folder;
  // Clears what an earlier run left, since leftover process folders would be counted as well.
  std::filesystem::remove_all(root);
  for (const auto& [process, comm] : comms) {
    std::filesystem::create_directories(root / process);
    // The temporary stream is closed at the end of the statement, so the file is complete before a
    // lister reads it.
    std::ofstream(root / process / "comm") << comm << "\n";
  }
  return root;
}

TEST(ProcProcessLister, ComparesLongNamesAsTheKernelCutsThem) {
  const ProcProcessLister lister(FakeProcTable("fake-proc", {{"11", "tredlix-configu"},  // "tredlix-configuration"
                                                             {"12", "tredlix-configu"},
                                                             {"13", "tredlix"},
                                                             {"self", "tredlix-configu"},
                                                             {"sys", "tredlix-configu"}}));  // not a process
  // The 21 characters asked for are cut to "tredlix-configu", which 11 and 12 carry. The folders
  // self and sys carry it too but have no process number. The match is on the whole cut name, so
  // 13 is not included here and is the only one found for "tredlix".
  EXPECT_EQ(lister.CountProcessesNamed("tredlix-configuration"), 2);
  EXPECT_EQ(lister.CountProcessesNamed("tredlix"), 1);
  EXPECT_TRUE(AnotherCopyIsRunning(lister));
}

struct OwnerCase {
  const char* name;
  // False looks at the table with a user id one above the real one, which owns none of its
  // folders.
  bool lookerOwnsTable;
  int counted;
  bool anotherCopy;
};

class ProcessTableOwner : public ::testing::TestWithParam<OwnerCase> {};

TEST_P(ProcessTableOwner, CountsOnlyTheLookingUsersProcesses) {
  const OwnerCase& c = GetParam();
  // The owner of the folders decides, not the name alone: 21 and 22 match for the user running the
  // test, and nothing does for the other user, so no other copy is reported. 23 has another name,
  // and self would count a process twice.
  const ProcProcessLister lister(
      FakeProcTable("fake-proc-owner", {{"21", "tredlix"}, {"22", "tredlix"}, {"23", "bash"}, {"self", "tredlix"}}),
      c.lookerOwnsTable ? geteuid() : geteuid() + 1);
  EXPECT_EQ(lister.CountProcessesNamed("tredlix"), c.counted);
  EXPECT_EQ(AnotherCopyIsRunning(lister), c.anotherCopy);
}

INSTANTIATE_TEST_SUITE_P(Tables, ProcessTableOwner,
                         ::testing::Values(OwnerCase{"SameUser", true, 2, true},
                                           OwnerCase{"AnotherUser", false, 0, false}),
                         [](const ::testing::TestParamInfo<OwnerCase>& testInfo) { return testInfo.param.name; });

}  // namespace
}  // namespace tredlix::testing
