#pragma once

#include "process/ProcessLister.h"

namespace tredlix {

// A copy of this program is already running for this user: more than one of the user's processes bears our name.
bool AnotherCopyIsRunning(const ProcessLister& processes);

}  // namespace tredlix
