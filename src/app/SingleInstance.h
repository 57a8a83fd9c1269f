#pragma once

#include "process/InstanceHold.h"

namespace tredlix {

class UiPrompts;

// Tells the user that a copy runs already and returns true when this one must end.
bool RefuseSecondCopy(const InstanceHold& instance, UiPrompts& prompts);

}  // namespace tredlix
