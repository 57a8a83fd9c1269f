#pragma once

#include "cli/CliEnvironment.h"
#include "cli/DeviceSession.h"
#include "model/PedalSetting.h"

namespace tredlix::cli {

enum class VerifyOutcome { Same, Different, ExchangeFailed };

// Reads the pedal back into its record and compares what its written mode defines; a
// difference or a failed exchange is told on Err.
VerifyOutcome VerifyPedal(CliEnvironment& env, DeviceSession& session, int pedalIndex, const PedalSetting& written);

// Puts the setting into the pedal's record and writes it, then, when asked, verifies it as above.
VerifyOutcome WritePedal(CliEnvironment& env, DeviceSession& session, int pedalIndex, const PedalSetting& setting,
                         bool verify);

}  // namespace tredlix::cli
