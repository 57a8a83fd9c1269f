#pragma once

#include "model/PedalSetting.h"

namespace tredlix {

// Brings a record into the form it has after the advanced dialog opened it and wrote it
// back unchanged. False, and the record untouched, for a mode above 10.
bool NormalizeAsConfirmed(PedalSetting& setting);

}  // namespace tredlix
