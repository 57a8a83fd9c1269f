#include <windows.h>

#include "fileio/InterruptCleanup.h"
#include "fileio/InterruptHandlers.h"

namespace tredlix {
namespace {

// Held by a Hold, and for good by a handler that removes the files: the process ends after it,
// and nothing may create or arm another file meanwhile.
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
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
      EnterCriticalSection(&TheHoldLock());
      for (const auto& armed : interrupt::ArmedPaths) {
        if (const wchar_t* path = armed.load()) DeleteFileW(path);
      }
      break;
    default:
      break;
  }
  // The next handler, in the end the system's, ends the process.
  return FALSE;
}

}  // namespace

void interrupt::InstallHandlers() { SetConsoleCtrlHandler(RemoveArmedFiles, TRUE); }

void interrupt::RestoreHandlers() { SetConsoleCtrlHandler(RemoveArmedFiles, FALSE); }

InterruptCleanup::Hold::Hold() { EnterCriticalSection(&TheHoldLock()); }

InterruptCleanup::Hold::~Hold() { LeaveCriticalSection(&TheHoldLock()); }

}  // namespace tredlix
