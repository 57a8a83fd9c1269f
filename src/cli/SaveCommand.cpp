#include <system_error>

#include "cli/CliMessages.h"
#include "cli/Commands.h"
#include "cli/DeviceAccess.h"
#include "cli/ExitStatus.h"
#include "cli/PathText.h"
#include "cli/TerminalText.h"
#include "settingsfile/SettingsFileWriter.h"

namespace tredlix::cli {

int RunSave(CliEnvironment& env, const CommandLine& line) {
  FoundDevices found = FindAndSelectDevice(env, line.Device);
  if (!found.Session) return found.Status;
  DeviceSession& session = *found.Session;
  if (const int status = CheckPedalNumber(env, session, line.Pedal); status != ExitSuccess) return status;

  if (session.Commands().ReadAllPedals({}) == ExchangeResult::Failed) {
    ReportCommunicationError(env);
    return ExitDeviceFailure;
  }
  const std::error_code error =
      SavePedalSettings(PathFromUtf8(line.Path), session.State(), line.Pedal - 1, env.LocalTime());
  if (error) {
    env.Err << FileErrorMessage(EscapeControlCharacters(line.Path), error, env.UiLanguage) << '\n';
    return ExitFileFailure;
  }
  return ExitSuccess;
}

}  // namespace tredlix::cli
