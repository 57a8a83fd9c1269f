#include <string>

#include "cli/CliMessages.h"
#include "cli/Commands.h"
#include "cli/DeviceAccess.h"
#include "cli/ExitStatus.h"
#include "cli/WriteVerification.h"

namespace tredlix::cli {
namespace {

bool Confirmed(CliEnvironment& env, int deviceNumber) {
  env.Err << FactoryResetQuestion(deviceNumber, env.UiLanguage) << std::flush;
  std::string answer;
  std::getline(env.In, answer);
  return answer == "y" || answer == "Y" || answer == "yes" || answer == "YES" || answer == "Yes";
}

// The records hold what the reset wrote; reading back replaces them, so they are kept aside first.
bool AllPedalsReadBackAsReset(CliEnvironment& env, DeviceSession& session) {
  const auto written = session.State().Pedals;
  bool same = true;
  for (int pedal = 0; pedal < session.State().SelectedNumberOfPedals(); ++pedal) {
    switch (VerifyPedal(env, session, pedal, written[static_cast<std::size_t>(pedal)])) {
      case VerifyOutcome::Same:
        break;
      case VerifyOutcome::Different:
        same = false;
        break;
      case VerifyOutcome::ExchangeFailed:
        return false;
    }
  }
  return same;
}

}  // namespace

int RunReset(CliEnvironment& env, const CommandLine& line) {
  if (!line.Yes && !env.InputIsTerminal) {
    env.Err << ConfirmationNeedsTerminalMessage(env.UiLanguage) << '\n';
    return ExitUsage;
  }
  FoundDevices found = FindAndSelectDevice(env, line.Device);
  if (!found.Session) return found.Status;
  DeviceSession& session = *found.Session;

  if (!line.Yes && !Confirmed(env, session.State().SelectedTredlix)) {
    env.Err << FactoryResetCancelledMessage(env.UiLanguage) << '\n';
    return ExitSuccess;
  }
  env.Log.WriteLog("The selected Tredlix is returning to the initial state in time of factory shipment.");
  // The reset rewrites each pedal's record; bytes it does not set go back as the device holds them.
  if (session.Commands().ReadAllPedals({}) == ExchangeResult::Failed ||
      session.Commands().FactoryReset({}) == ExchangeResult::Failed) {
    ReportCommunicationError(env);
    env.Err << FactoryResetFailedMessage(env.UiLanguage) << '\n';
    return ExitDeviceFailure;
  }
  if (!line.NoVerify && !AllPedalsReadBackAsReset(env, session)) {
    env.Err << FactoryResetFailedMessage(env.UiLanguage) << '\n';
    return ExitDeviceFailure;
  }
  env.Out << FactoryResetDoneMessage(env.UiLanguage) << '\n';
  return ExitSuccess;
}

}  // namespace tredlix::cli
