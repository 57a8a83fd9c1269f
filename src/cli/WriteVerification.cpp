#include "cli/WriteVerification.h"

#include <cstddef>

#include "cli/CliMessages.h"
#include "cli/DeviceAccess.h"
#include "model/RecordComparison.h"

namespace tredlix::cli {

VerifyOutcome VerifyPedal(CliEnvironment& env, DeviceSession& session, int pedalIndex, const PedalSetting& written) {
  if (session.Commands().ReadPedal(pedalIndex) == ExchangeResult::Failed) {
    ReportCommunicationError(env);
    return VerifyOutcome::ExchangeFailed;
  }
  const ProcessState& state = session.State();
  const auto differences = DefinedByteDifferences(written, state.Pedals.at(static_cast<std::size_t>(pedalIndex)));
  if (differences.empty()) return VerifyOutcome::Same;
  env.Err << ReadsBackOtherwiseMessage(pedalIndex, state.SelectedNumberOfPedals(), written.OutputMode, differences)
          << '\n';
  return VerifyOutcome::Different;
}

VerifyOutcome WritePedal(CliEnvironment& env, DeviceSession& session, int pedalIndex, const PedalSetting& setting,
                         bool verify) {
  ProcessState& state = session.State();
  state.SelectedPedalNo = pedalIndex;
  state.Pedals.at(static_cast<std::size_t>(pedalIndex)) = setting;
  if (session.Commands().WritePedal(pedalIndex) == ExchangeResult::Failed) {
    ReportCommunicationError(env);
    return VerifyOutcome::ExchangeFailed;
  }
  return verify ? VerifyPedal(env, session, pedalIndex, setting) : VerifyOutcome::Same;
}

}  // namespace tredlix::cli
