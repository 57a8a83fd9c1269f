/*
 * Shows a warning and returns true when the InstanceHold reports another running copy; otherwise
 * returns false without a message.
 */
#include "app/SingleInstance.h"

#include "ui/UiPrompts.h"
#include "ui/WindowTexts.h"

namespace tredlix {

bool RefuseSecondCopy(const InstanceHold& instance, UiPrompts& prompts) {
  if (!instance.AnotherCopyIsRunning()) {
    return false;
  }
  ShowWarning(prompts, WindowTexts::tr("既に起動しています。"));
  return true;
}

}  // namespace tredlix
