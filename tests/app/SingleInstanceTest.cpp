#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "ScriptedPrompts.h"
#include "app/ProcProcessLister.h"
#include "app/SingleInstance.h"

namespace tredlix::testing {
namespace {

class FakeProcessLister : public ProcessLister {
 public:
  explicit FakeProcessLister(int count) : count_(count) {}
  std::string OwnProcessName() const override { return "tredlix"; }
  int CountProcessesNamed(const std::string& name) const override { return name == "tredlix" ? count_ : 0; }

 private:
  int count_;
};

struct CopiesCase {
  int processesNamedLikeUs;
  bool refused;
};

class SingleInstance : public ::testing::TestWithParam<CopiesCase> {};

TEST_P(SingleInstance, RefusesWhenAnotherProcessBearsOurName) {
  const CopiesCase& c = GetParam();
  ScriptedPrompts prompts;
  if (c.refused) {
    prompts.AnswerMessage();
  }
  EXPECT_EQ(RefuseSecondCopy(FakeProcessLister(c.processesNamedLikeUs), prompts), c.refused);
  if (c.refused) {
    ASSERT_EQ(prompts.Recorded().size(), 1U);
    const MessagePrompt& shown = prompts.Recorded()[0].Message;
    EXPECT_EQ(shown.Text, QStringLiteral("既に起動しています。"));
    EXPECT_EQ(shown.Caption, QStringLiteral("ZORVEK Tredlix"));
    EXPECT_EQ(shown.Icon, PromptIcon::Warning);
    EXPECT_EQ(shown.Buttons, PromptButtons::Ok);
  } else {
    EXPECT_TRUE(prompts.Recorded().empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Copies, SingleInstance,
                         ::testing::Values(CopiesCase{1, false}, CopiesCase{2, true}, CopiesCase{3, true}));

std::string OwnExecutableName() {
  return std::filesystem::read_symlink("/proc/self/exe").filename().string();
}

TEST(ProcProcessLister, FindsThisTestProcessByItsExecutableName) {
  const ProcProcessLister lister;
  // The kernel keeps the first 15 bytes of the name.
  EXPECT_EQ(lister.OwnProcessName(), OwnExecutableName().substr(0, 15));
  EXPECT_EQ(lister.CountProcessesNamed(OwnExecutableName()), 1);
  EXPECT_EQ(lister.CountProcessesNamed("no-such-process-name"), 0);
}

TEST(ProcProcessLister, CountsASecondProcessOfTheSameName) {
  int release[2];
  ASSERT_EQ(pipe(release), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Stays alive, under our name, until the parent closes the pipe.
    close(release[1]);
    char byte = 0;
    [[maybe_unused]] const auto ignored = read(release[0], &byte, 1);
    _exit(0);
  }
  close(release[0]);
  const ProcProcessLister lister;
  EXPECT_EQ(lister.CountProcessesNamed(lister.OwnProcessName()), 2);
  EXPECT_TRUE(AnotherCopyIsRunning(lister));
  close(release[1]);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_EQ(lister.CountProcessesNamed(lister.OwnProcessName()), 1);
}

TEST(ProcProcessLister, ComparesLongNamesAsTheKernelCutsThem) {
  const std::filesystem::path root = std::filesystem::current_path() / "fake-proc";
  std::filesystem::remove_all(root);
  const auto addProcess = [&root](const char* folder, const char* comm) {
    std::filesystem::create_directories(root / folder);
    std::ofstream(root / folder / "comm") << comm << "\n";
  };
  addProcess("11", "tredlix-configu");  // "tredlix-configuration" as the kernel keeps it
  addProcess("12", "tredlix-configu");
  addProcess("13", "tredlix");
  addProcess("self", "tredlix-configu");
  addProcess("sys", "tredlix-configu");  // not a process folder
  const ProcProcessLister lister(root);
  EXPECT_EQ(lister.CountProcessesNamed("tredlix-configuration"), 2);
  EXPECT_EQ(lister.CountProcessesNamed("tredlix"), 1);
  EXPECT_TRUE(AnotherCopyIsRunning(lister));
}

}  // namespace
}  // namespace tredlix::testing
