#include <cstddef>

#include "cli/CliMessages.h"
#include "cli/Commands.h"
#include "cli/DeviceAccess.h"
#include "cli/ExitStatus.h"
#include "cli/TerminalText.h"
#include "settingsfile/SettingsFileWriter.h"

namespace tredlix::cli {

int RunList(CliEnvironment& env) {
  FoundDevices found = FindDevices(env);
  if (!found.Session) return found.Status;
  DeviceSession& session = *found.Session;
  const ProcessState& state = session.State();

  int status = ExitSuccess;
  bool communicationErrorShown = false;
  for (int slot = 1; slot <= state.NumberOfTredlixes; ++slot) {
    if (session.AccessDenied(slot)) {
      env.Err << AccessDeniedMessage(slot) << '\n';
      status = ExitDeviceFailure;
    } else if (session.ExchangeFailed(slot)) {
      if (!communicationErrorShown) ReportCommunicationError(env);
      communicationErrorShown = true;
      status = ExitDeviceFailure;
    } else {
      env.Out << DeviceLine(slot, FirmwareVersion(state, slot), state.NumberOfPedals[static_cast<std::size_t>(slot)])
              << '\n';
    }
  }
  return status;
}

}  // namespace tredlix::cli
