/*
 * Builds the per-user mutex name.
 */
#include <windows.h>

#include "process/InstanceMutexName.h"

namespace tredlix {

std::wstring InstanceMutexName(std::wstring_view programName, std::wstring_view userSid) {
  std::wstring program(programName);
  // Lowercases in place, so copies started as Pedal.exe and PEDAL.EXE share one mutex.
  CharLowerBuffW(program.data(), static_cast<DWORD>(program.size()));
  return L"Local\\" + program + L"-" + std::wstring(userSid);
}

}  // namespace tredlix
