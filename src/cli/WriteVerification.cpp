#include "cli/WriteVerification.h"

#include "cli/CliMessages.h"
#include "cli/DeviceAccess.h"

namespace tredlix::cli {

VerifyOutcome VerifyPedal(CliEnvironment& env, DeviceSession& session, int pedalIndex, const PedalSetting& written) {
  const FoundDevice& device = session.Chosen();
  const auto readBack = session.Commands().ReadBack(device.Slot, pedalIndex, written);
  if (!readBack) {
    ReportCommunicationError(env);
    return VerifyOutcome::ExchangeFailed;
  }
  if (readBack->Differences.empty()) return VerifyOutcome::Same;
  env.Err << ReadsBackOtherwiseMessage(pedalIndex, device.PedalCount, written.OutputMode, readBack->Differences,
                                       env.UiLanguage)
          << '\n';
  return VerifyOutcome::Different;
}

VerifyOutcome WritePedal(CliEnvironment& env, DeviceSession& session, int pedalIndex, const PedalSetting& setting,
                         bool verify) {
  if (!session.Commands().WritePedal(session.Chosen().Slot, pedalIndex, setting)) {
    ReportCommunicationError(env);
    return VerifyOutcome::ExchangeFailed;
  }
  return verify ? VerifyPedal(env, session, pedalIndex, setting) : VerifyOutcome::Same;
}

}  // namespace tredlix::cli
