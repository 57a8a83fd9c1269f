#include "app/SingleInstance.h"

#include "ui/UiPrompts.h"
#include "ui/WindowTexts.h"

namespace tredlix {

bool AnotherCopyIsRunning(const ProcessLister& processes) {
  return processes.CountProcessesNamed(processes.OwnProcessName()) > 1;
}

bool RefuseSecondCopy(const ProcessLister& processes, UiPrompts& prompts) {
  if (!AnotherCopyIsRunning(processes)) {
    return false;
  }
  ShowWarning(prompts, WindowTexts::tr("既に起動しています。"));
  return true;
}

}  // namespace tredlix
