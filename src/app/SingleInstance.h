#pragma once

#include "app/ProcessLister.h"

namespace tredlix {

class UiPrompts;

// A copy of this program is already running for this user: more than one of the user's processes bears our name.
bool AnotherCopyIsRunning(const ProcessLister& processes);

// Tells the user that a copy runs already and returns true when this one must end.
bool RefuseSecondCopy(const ProcessLister& processes, UiPrompts& prompts);

}  // namespace tredlix
