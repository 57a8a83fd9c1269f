#include "app/SingleInstance.h"

#include "ui/UiPrompts.h"
#include "ui/WindowTexts.h"

namespace tredlix {

bool RefuseSecondCopy(const ProcessLister& processes, UiPrompts& prompts) {
  if (!AnotherCopyIsRunning(processes)) {
    return false;
  }
  ShowWarning(prompts, WindowTexts::tr("既に起動しています。"));
  return true;
}

}  // namespace tredlix
