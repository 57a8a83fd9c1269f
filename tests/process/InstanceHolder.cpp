// A program that claims the single instance, says so through the semaphore its first argument
// names, and keeps its claim until the event its second argument names is set. It ends with 0
// when it held the instance and 1 when it was refused.
#include <windows.h>

#include <string>

#include "process/InstanceHold.h"

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  const std::unique_ptr<tredlix::InstanceHold> instance = tredlix::HoldSingleInstance();
  const HANDLE decided = OpenSemaphoreA(SEMAPHORE_MODIFY_STATE, FALSE, argv[1]);
  const HANDLE release = OpenEventA(SYNCHRONIZE, FALSE, argv[2]);
  if (decided == nullptr || release == nullptr || !ReleaseSemaphore(decided, 1, nullptr)) return 2;
  WaitForSingleObject(release, INFINITE);
  return instance->AnotherCopyIsRunning() ? 1 : 0;
}
