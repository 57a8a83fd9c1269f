/*
 * Starts the test program's own executable a second time, suspended, so that a process of the same
 * name exists without running any tests. The destructor ends it and waits until it is gone.
 */
#include <windows.h>

#include <string>

#include "Namesake.h"

namespace tredlix::testing {
namespace {

class SuspendedNamesake final : public Namesake {
 public:
  SuspendedNamesake() {
    std::wstring self(MAX_PATH, L'\0');
    self.resize(GetModuleFileNameW(nullptr, self.data(), static_cast<DWORD>(self.size())));
    // CreateProcessW may write to the command line, so it needs a buffer of its own; the quotes
    // keep a path with spaces together.
    std::wstring commandLine = L"\"" + self + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    if (CreateProcessW(self.c_str(), commandLine.data(), nullptr, nullptr, FALSE, CREATE_SUSPENDED, nullptr, nullptr,
                       &startup, &process_)) {
      CloseHandle(process_.hThread);
    }
  }
  ~SuspendedNamesake() override {
    // The structure starts zeroed, so a null handle means that no process was started.
    if (process_.hProcess == nullptr) return;
    TerminateProcess(process_.hProcess, 0);
    // Termination is only requested by the call before; without the wait a following count could
    // still find the process.
    WaitForSingleObject(process_.hProcess, INFINITE);
    CloseHandle(process_.hProcess);
  }
  SuspendedNamesake(const SuspendedNamesake&) = delete;
  SuspendedNamesake& operator=(const SuspendedNamesake&) = delete;

  bool Started() const override { return process_.hProcess != nullptr; }

 private:
  PROCESS_INFORMATION process_{};
};

}  // namespace

std::unique_ptr<Namesake> StartNamesake() { return std::make_unique<SuspendedNamesake>(); }

}  // namespace tredlix::testing
