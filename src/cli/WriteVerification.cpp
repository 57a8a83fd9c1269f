#include "cli/WriteVerification.h"

#include <cstddef>

#include "cli/CliMessages.h"
#include "cli/DeviceAccess.h"
#include "model/RecordComparison.h"

namespace tredlix::cli {

VerifyOutcome VerifyPedal(CliEnvironment& env, DeviceSession& session, int pedalIndex, const PedalSetting& written) {
  const auto differences = session.Commands().ReadBackDifferences(pedalIndex, written);
  if (!differences) {
    ReportCommunicationError(env);
    return VerifyOutcome::ExchangeFailed;
  }
  if (differences->empty()) return VerifyOutcome::Same;
  env.Err << ReadsBackOtherwiseMessage(pedalIndex, session.State().SelectedNumberOfPedals(), written.OutputMode,
                                       *differences, env.UiLanguage)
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
