#pragma once

#include "backup/PedalWrites.h"
#include "cli/CliEnvironment.h"
#include "cli/DeviceSession.h"
#include "model/PedalSetting.h"

namespace tredlix::cli {

// Writes to the chosen device of the session.
class SessionPedalWriter : public PedalWriter {
 public:
  explicit SessionPedalWriter(DeviceSession& session) : session_(session) {}
  DeviceResult<void> WritePedal(int pedal, const PedalSetting& setting) override;
  DeviceResult<PedalReadBack> ReadBack(int pedal, const PedalSetting& written) override;

 private:
  DeviceSession& session_;
};

// Tells on Err which bytes the pedal holds otherwise than it was written.
void SayReadsBackOtherwise(CliEnvironment& env, const PedalWriteResult& result, int pedalCount);

enum class VerifyOutcome { Same, Different, ExchangeFailed };

// Reads the chosen device's pedal back and compares what the written mode defines; a
// difference or a failed exchange is told on Err.
VerifyOutcome VerifyPedal(CliEnvironment& env, DeviceSession& session, int pedalIndex, const PedalSetting& written);

// Writes the setting to the chosen device's pedal, then, when asked, verifies it as above.
VerifyOutcome WritePedal(CliEnvironment& env, DeviceSession& session, int pedalIndex, const PedalSetting& setting,
                         bool verify);

}  // namespace tredlix::cli
