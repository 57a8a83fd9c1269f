/*
 * Resets the chosen device to factory settings once the user agrees. Consent is checked in two
 * places: whether it can be asked for at all before the device search, and the question itself
 * after it, because the question names the device. The pedals are then read, passed to
 * RestoreFactorySettings, and the settings that call returns are what the verification compares
 * with.
 */
#include <string>
#include <vector>

#include "cli/CliMessages.h"
#include "cli/Commands.h"
#include "cli/DeviceAccess.h"
#include "cli/ExitStatus.h"
#include "cli/WriteVerification.h"

namespace tredlix::cli {
namespace {

// The question is flushed because the program then blocks on the answer. At end of input the
// answer stays empty, which counts as a refusal, as does any spelling not listed.
bool Confirmed(CliEnvironment& env, int deviceNumber) {
  env.Err << FactoryResetQuestion(deviceNumber, env.UiLanguage) << std::flush;
  std::string answer;
  std::getline(env.In, answer);
  return answer == "y" || answer == "Y" || answer == "yes" || answer == "YES" || answer == "Yes";
}

bool AllPedalsReadBackAsReset(CliEnvironment& env, DeviceSession& session, const std::vector<PedalSetting>& written) {
  bool same = true;
  for (std::size_t pedal = 0; pedal < written.size(); ++pedal) {
    // A pedal that differs does not end the loop, so one run reports each such pedal; a failed
    // exchange ends it at once.
    switch (VerifyPedal(env, session, static_cast<int>(pedal), written[pedal])) {
      case PedalWriteOutcome::Written:
        break;
      case PedalWriteOutcome::ReadsBackOtherwise:
        same = false;
        break;
      case PedalWriteOutcome::ExchangeFailed:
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
  FoundDevices found = FindAndChooseDevice(env, line);
  if (!found) return found.Error();
  DeviceSession& session = *found.Value();

  const FoundDevice& device = session.Chosen();
  if (!line.Yes && !Confirmed(env, device.Slot.Number)) {
    env.Err << FactoryResetCancelledMessage(env.UiLanguage) << '\n';
    return ExitSuccess;
  }
  env.Log.WriteLog("The selected Tredlix is returning to the initial state in time of factory shipment.");
  // Bytes the factory settings do not set go back as the device holds them.
  const auto held = session.Commands().ReadPedals(device.Slot, device.PedalCount);
  // A failed read is passed on as the result of the restore, so the check below covers both steps
  // and nothing is restored without the held bytes.
  const auto written = held ? session.Commands().RestoreFactorySettings(device.Slot, *held)
                            : DeviceResult<std::vector<PedalSetting>>(Fail(held.Error()));
  if (!written) {
    ReportCommunicationError(env);
    env.Err << FactoryResetFailedMessage(env.UiLanguage) << '\n';
    return ExitDeviceFailure;
  }
  if (!line.NoVerify && !AllPedalsReadBackAsReset(env, session, *written)) {
    env.Err << FactoryResetFailedMessage(env.UiLanguage) << '\n';
    return ExitDeviceFailure;
  }
  env.Out << FactoryResetDoneMessage(env.UiLanguage) << '\n';
  return ExitSuccess;
}

}  // namespace tredlix::cli
