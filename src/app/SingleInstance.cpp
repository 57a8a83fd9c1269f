#include "app/SingleInstance.h"

#include "ui/UiPrompts.h"

namespace tredlix {

bool RefuseSecondCopy(const ProcessLister& processes, UiPrompts& prompts) {
  if (!AnotherCopyIsRunning(processes)) {
    return false;
  }
  ShowWarning(prompts, QStringLiteral("既に起動しています。"));
  return true;
}

}  // namespace tredlix
