#include "cli/WriteVerification.h"

#include "cli/CliMessages.h"
#include "cli/DeviceAccess.h"

namespace tredlix::cli {
namespace {

VerifyOutcome Told(CliEnvironment& env, const PedalWriteResult& result, int pedalCount) {
  switch (result.Outcome) {
    case PedalWriteOutcome::ExchangeFailed:
      ReportCommunicationError(env);
      return VerifyOutcome::ExchangeFailed;
    case PedalWriteOutcome::ReadsBackOtherwise:
      SayReadsBackOtherwise(env, result, pedalCount);
      return VerifyOutcome::Different;
    case PedalWriteOutcome::Written:
      break;
  }
  return VerifyOutcome::Same;
}

}  // namespace

DeviceResult<void> SessionPedalWriter::WritePedal(int pedal, const PedalSetting& setting) {
  return session_.Commands().WritePedal(session_.Chosen().Slot, pedal, setting);
}

DeviceResult<PedalReadBack> SessionPedalWriter::ReadBack(int pedal, const PedalSetting& written) {
  return session_.Commands().ReadBack(session_.Chosen().Slot, pedal, written);
}

void SayReadsBackOtherwise(CliEnvironment& env, const PedalWriteResult& result, int pedalCount) {
  env.Err << ReadsBackOtherwiseMessage(result.Pedal, pedalCount, result.Written.OutputMode, result.ReadBack.Differences,
                                       env.UiLanguage)
          << '\n';
}

VerifyOutcome VerifyPedal(CliEnvironment& env, DeviceSession& session, int pedalIndex, const PedalSetting& written) {
  SessionPedalWriter writer(session);
  return Told(env, ReadBackWrittenPedal(writer, {pedalIndex, written}), session.Chosen().PedalCount);
}

VerifyOutcome WritePedal(CliEnvironment& env, DeviceSession& session, int pedalIndex, const PedalSetting& setting,
                         bool verify) {
  SessionPedalWriter writer(session);
  return Told(env, WriteOnePedal(writer, {pedalIndex, setting}, verify), session.Chosen().PedalCount);
}

}  // namespace tredlix::cli
