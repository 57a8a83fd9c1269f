/*
 * The count includes the calling process, so only two or more mean another copy.
 */
#include "process/SingleInstance.h"

namespace tredlix {

bool AnotherCopyIsRunning(const ProcessLister& processes) {
  return processes.CountProcessesNamed(processes.OwnProcessName()) > 1;
}

}  // namespace tredlix
