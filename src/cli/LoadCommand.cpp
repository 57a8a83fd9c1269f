#include <cstddef>

#include "cli/Commands.h"
#include "cli/DeviceAccess.h"
#include "cli/ExitStatus.h"
#include "cli/SettingsFileInput.h"
#include "cli/TerminalText.h"
#include "cli/WriteVerification.h"
#include "model/NormalizeSetting.h"
#include "model/PedalDescription.h"

namespace tredlix::cli {

int RunLoad(CliEnvironment& env, const CommandLine& line) {
  // The file is checked and brought into the form the advanced dialog would confirm
  // before any device is touched.
  auto pedal = ReadSettingsFileInto(env, line.Path);
  if (!pedal) return ExitFileFailure;
  // Succeeds: the input has refused the modes it could not bring into range.
  NormalizeAsConfirmed(*pedal);

  FoundDevices found = FindAndSelectDevice(env, line.Device);
  if (!found.Session) return found.Status;
  DeviceSession& session = *found.Session;
  if (const int status = CheckPedalNumber(env, session, line.Pedal); status != ExitSuccess) return status;

  const int pedalIndex = line.Pedal - 1;
  ProcessState& state = session.State();
  state.SelectedPedalNo = pedalIndex;
  state.Pedals[static_cast<std::size_t>(pedalIndex)] = *pedal;
  if (session.Commands().WritePedal(pedalIndex)) {
    ReportCommunicationError(env);
    return ExitDeviceFailure;
  }
  if (!line.NoVerify && VerifyPedal(env, session, pedalIndex, *pedal) != VerifyOutcome::Same) return ExitDeviceFailure;
  WriteLines(env.Out, PedalContents(*pedal));
  return ExitSuccess;
}

}  // namespace tredlix::cli
