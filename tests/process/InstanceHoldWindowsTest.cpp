// The single instance held by separate processes of one user, as two windows would hold it.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "process/InstanceMutexName.h"

namespace tredlix {
namespace {

struct NameCase {
  const wchar_t* program;
  const wchar_t* sid;
  const wchar_t* name;
};

TEST(InstanceMutexName, OneUsersProgramInTheSessionNamespace) {
  const NameCase cases[] = {
      {L"tredlix", L"S-1-5-21-1004336348-1177238915-682003330-1001",
       L"Local\\tredlix-S-1-5-21-1004336348-1177238915-682003330-1001"},
      // Windows finds a program without case, so a renamed TREDLIX.EXE is the same program.
      {L"TREDLIX", L"S-1-5-21-1004336348-1177238915-682003330-1001",
       L"Local\\tredlix-S-1-5-21-1004336348-1177238915-682003330-1001"},
      {L"tredlix", L"S-1-5-21-1004336348-1177238915-682003330-1002",
       L"Local\\tredlix-S-1-5-21-1004336348-1177238915-682003330-1002"},
  };
  for (const NameCase& c : cases) {
    EXPECT_EQ(InstanceMutexName(c.program, c.sid), c.name);
  }
}

std::wstring Wide(const std::string& ascii) { return {ascii.begin(), ascii.end()}; }

// Holder programs (InstanceHolder.cpp) started by this test, with their own semaphore and event.
class Holders {
 public:
  Holders()
      : decidedName_("tredlix-test-decided-" + std::to_string(GetCurrentProcessId())),
        releaseName_("tredlix-test-release-" + std::to_string(GetCurrentProcessId())),
        decided_(CreateSemaphoreA(nullptr, 0, 64, decidedName_.c_str())),
        release_(CreateEventA(nullptr, TRUE, FALSE, releaseName_.c_str())) {}
  ~Holders() {
    Release();
    CloseHandle(decided_);
    CloseHandle(release_);
  }
  Holders(const Holders&) = delete;
  Holders& operator=(const Holders&) = delete;

  // Starts one without waiting for it.
  bool Start() {
    const std::wstring program = std::filesystem::absolute(INSTANCE_HOLDER_PATH).wstring();
    std::wstring commandLine = L"\"" + program + L"\" " + Wide(decidedName_) + L" " + Wide(releaseName_);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process)) {
      return false;
    }
    CloseHandle(process.hThread);
    processes_.push_back(process.hProcess);
    return true;
  }

  // Waits until that many more have claimed or been refused; false if one ended before it said so.
  bool WaitForDecisions(std::size_t count) {
    std::vector<HANDLE> objects{decided_};
    objects.insert(objects.end(), processes_.begin(), processes_.end());
    for (std::size_t i = 0; i < count; ++i) {
      // The lowest signalled index comes back: a decision before an ended holder.
      if (WaitForMultipleObjects(static_cast<DWORD>(objects.size()), objects.data(), FALSE, INFINITE) !=
          WAIT_OBJECT_0) {
        return false;
      }
    }
    return true;
  }

  // Lets every holder end; their exit codes in the order they were started: 0 held, 1 refused.
  std::vector<DWORD> Release() {
    SetEvent(release_);
    std::vector<DWORD> codes;
    for (const HANDLE process : processes_) {
      WaitForSingleObject(process, INFINITE);
      DWORD code = 2;
      GetExitCodeProcess(process, &code);
      codes.push_back(code);
    }
    for (const HANDLE process : processes_) CloseHandle(process);
    processes_.clear();
    ResetEvent(release_);
    return codes;
  }

 private:
  std::string decidedName_;
  std::string releaseName_;
  HANDLE decided_;
  HANDLE release_;
  std::vector<HANDLE> processes_;
};

constexpr DWORD Held = 0;
constexpr DWORD Refused = 1;

TEST(InstanceHold, ASecondCopyIsRefusedWhileTheFirstRunsAndTheNextAfterItHoldsAgain) {
  Holders holders;
  ASSERT_TRUE(holders.Start());
  ASSERT_TRUE(holders.WaitForDecisions(1));
  ASSERT_TRUE(holders.Start());
  ASSERT_TRUE(holders.WaitForDecisions(1));
  EXPECT_EQ(holders.Release(), (std::vector<DWORD>{Held, Refused}));
  ASSERT_TRUE(holders.Start());
  ASSERT_TRUE(holders.WaitForDecisions(1));
  EXPECT_EQ(holders.Release(), (std::vector<DWORD>{Held}));
}

// Counting processes let copies started together each see the others and all quit.
TEST(InstanceHold, CopiesStartedTogetherLeaveExactlyOne) {
  constexpr std::size_t Copies = 4;
  Holders holders;
  for (std::size_t i = 0; i < Copies; ++i) ASSERT_TRUE(holders.Start());
  ASSERT_TRUE(holders.WaitForDecisions(Copies));
  const std::vector<DWORD> codes = holders.Release();
  EXPECT_EQ(std::count(codes.begin(), codes.end(), Held), 1);
  EXPECT_EQ(std::count(codes.begin(), codes.end(), Refused), static_cast<std::ptrdiff_t>(Copies - 1));
}

}  // namespace
}  // namespace tredlix
