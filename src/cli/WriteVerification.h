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

// Tells on Err what went wrong with a pedal's write: the failed exchange, or the bytes the pedal
// holds otherwise than it was written. Gives back the outcome.
PedalWriteOutcome TellOutcome(CliEnvironment& env, const PedalWriteResult& result, int pedalCount);

// Reads the chosen device's pedal back and compares what the written mode defines; told as above.
PedalWriteOutcome VerifyPedal(CliEnvironment& env, DeviceSession& session, int pedalIndex, const PedalSetting& written);

// Writes the setting to the chosen device's pedal, then, when asked, verifies it as above.
PedalWriteOutcome WritePedal(CliEnvironment& env, DeviceSession& session, int pedalIndex, const PedalSetting& setting,
                             bool verify);

}  // namespace tredlix::cli
