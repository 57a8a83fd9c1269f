/*
 * Links the commands to the shared pedal-writing functions. SessionPedalWriter presents a session
 * as the PedalWriter those functions expect, and TellOutcome turns their results into messages.
 * Verifying alone and writing a single pedal both end in TellOutcome; a restore of many pedals
 * calls it for each result itself.
 */
#include "cli/WriteVerification.h"

#include "cli/CliMessages.h"
#include "cli/DeviceAccess.h"

namespace tredlix::cli {

DeviceResult<void> SessionPedalWriter::WritePedal(int pedal, const PedalSetting& setting) {
  return session_.Commands().WritePedal(session_.Chosen().Slot, pedal, setting);
}

DeviceResult<PedalReadBack> SessionPedalWriter::ReadBack(int pedal, const PedalSetting& written) {
  return session_.Commands().ReadBack(session_.Chosen().Slot, pedal, written);
}

// Prints nothing for a pedal that was written well and returns the outcome unchanged, so callers
// can switch on it without telling the problem again.
PedalWriteOutcome TellOutcome(CliEnvironment& env, const PedalWriteResult& result, int pedalCount) {
  switch (result.Outcome) {
    case PedalWriteOutcome::ExchangeFailed:
      ReportCommunicationError(env);
      break;
    case PedalWriteOutcome::ReadsBackOtherwise:
      env.Err << ReadsBackOtherwiseMessage(result.Pedal, pedalCount, result.Written.OutputMode,
                                           result.ReadBack.Differences, env.UiLanguage)
              << '\n';
      break;
    case PedalWriteOutcome::Written:
      break;
  }
  return result.Outcome;
}

PedalWriteOutcome VerifyPedal(CliEnvironment& env, DeviceSession& session, int pedalIndex,
                              const PedalSetting& written) {
  // The writer only refers to the session, so making one for each call is cheap, but it must not
  // outlive the session.
  SessionPedalWriter writer(session);
  return TellOutcome(env, ReadBackWrittenPedal(writer, {pedalIndex, written}), session.Chosen().PedalCount);
}

PedalWriteOutcome WritePedal(CliEnvironment& env, DeviceSession& session, int pedalIndex, const PedalSetting& setting,
                             bool verify) {
  SessionPedalWriter writer(session);
  return TellOutcome(env, WriteOnePedal(writer, {pedalIndex, setting}, verify), session.Chosen().PedalCount);
}

}  // namespace tredlix::cli
