/*
 * Writes the setting from a file to one pedal of the chosen device, and prints the contents only
 * once the write has succeeded.
 */
#include "cli/Commands.h"
#include "cli/DeviceAccess.h"
#include "cli/ExitStatus.h"
#include "cli/SettingsFileInput.h"
#include "cli/TerminalText.h"
#include "cli/WriteVerification.h"
#include "model/PedalDescription.h"

namespace tredlix::cli {

int RunLoad(CliEnvironment& env, const CommandLine& line) {
  // The file is checked before any device is touched.
  const auto pedal = ReadSettingToWrite(env, line.Path);
  if (!pedal) return ExitFileFailure;

  FoundDevices found = FindAndChooseDevice(env, line);
  if (!found) return found.Error();
  DeviceSession& session = *found.Value();

  // The line counts pedals from 1 and the write from 0, so PEDAL 1 goes to index 0.
  if (WritePedal(env, session, line.Pedal - 1, *pedal, !line.NoVerify) != PedalWriteOutcome::Written) {
    return ExitDeviceFailure;
  }
  WriteLines(env.Out, PedalContents(*pedal, env.UiLanguage));
  return ExitSuccess;
}

}  // namespace tredlix::cli
