#pragma once

#include "cli/CliEnvironment.h"
#include "cli/DeviceSession.h"
#include "model/PedalSetting.h"

namespace tredlix::cli {

enum class VerifyOutcome { Same, Different, ExchangeFailed };

// Reads the chosen device's pedal back and compares what the written mode defines; a
// difference or a failed exchange is told on Err.
VerifyOutcome VerifyPedal(CliEnvironment& env, DeviceSession& session, int pedalIndex, const PedalSetting& written);

// Writes the setting to the chosen device's pedal, then, when asked, verifies it as above.
VerifyOutcome WritePedal(CliEnvironment& env, DeviceSession& session, int pedalIndex, const PedalSetting& setting,
                         bool verify);

}  // namespace tredlix::cli
