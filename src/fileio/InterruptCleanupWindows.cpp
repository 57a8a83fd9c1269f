#include <windows.h>

#include "fileio/InterruptCleanup.h"
#include "fileio/InterruptHandlers.h"

namespace tredlix {
namespace {

// Held by a Hold, and for good by the handler that removes the files and ends the process:
// nothing may create or arm another file meanwhile.
struct HoldLock {
  CRITICAL_SECTION Section{};
  HoldLock() { InitializeCriticalSection(&Section); }
};

CRITICAL_SECTION& TheHoldLock() {
  static HoldLock lock;
  return lock.Section;
}

BOOL WINAPI RemoveArmedFiles(DWORD event) {
  switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
    case CTRL_CLOSE_EVENT:
      EnterCriticalSection(&TheHoldLock());
      for (const auto& armed : interrupt::ArmedPaths) {
        if (const wchar_t* path = armed.load()) DeleteFileW(path);
      }
      // Ended here, as the system's handler would end it: where that handler lets the program go on
      // (Ctrl+C ignored, as Wine may have it), the lock held for good would stop the next save.
      TerminateProcess(GetCurrentProcess(), STATUS_CONTROL_C_EXIT);
      break;
    default:  // a logoff or shutdown, which only a service is told of, and which ends no service
      break;
  }
  return FALSE;
}

}  // namespace

void interrupt::InstallHandlers() { SetConsoleCtrlHandler(RemoveArmedFiles, TRUE); }

void interrupt::RestoreHandlers() { SetConsoleCtrlHandler(RemoveArmedFiles, FALSE); }

InterruptCleanup::Hold::Hold() { EnterCriticalSection(&TheHoldLock()); }

InterruptCleanup::Hold::~Hold() { LeaveCriticalSection(&TheHoldLock()); }

}  // namespace tredlix
