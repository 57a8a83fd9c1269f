#pragma once

#include "process/ProcessLister.h"
#include "process/SingleInstance.h"

namespace tredlix {

class UiPrompts;

// Tells the user that a copy runs already and returns true when this one must end.
bool RefuseSecondCopy(const ProcessLister& processes, UiPrompts& prompts);

}  // namespace tredlix
