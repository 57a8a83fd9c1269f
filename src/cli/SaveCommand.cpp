/*
 * Saves one pedal of the chosen device to a settings file, together with the device version and
 * the local time. The whole device is read first, so a failed read leaves before the file is
 * touched.
 */
#include <system_error>

#include "cli/CliMessages.h"
#include "cli/Commands.h"
#include "cli/DeviceAccess.h"
#include "cli/ExitStatus.h"
#include "cli/TerminalText.h"
#include "fileio/Utf8Path.h"
#include "settingsfile/SettingsFileWriter.h"

namespace tredlix::cli {

int RunSave(CliEnvironment& env, const CommandLine& line) {
  FoundDevices found = FindAndChooseDevice(env, line);
  if (!found) return found.Error();
  DeviceSession& session = *found.Value();

  const FoundDevice& device = session.Chosen();
  const auto read = ReadEveryPedal(env, session);
  if (!read) return read.Error();
  // Pedal 1 on the command line is element 0 here; at() throws instead of reading past the end
  // when there is no such element.
  const auto saved = SavePedalSettings(PathFromUtf8(line.Path), read->at(static_cast<std::size_t>(line.Pedal - 1)),
                                       device.Version, env.LocalTime());
  if (!saved) {
    env.Err << FileErrorMessage(EscapeControlCharacters(line.Path), saved.Error(), env.UiLanguage) << '\n';
    return ExitFileFailure;
  }
  return ExitSuccess;
}

}  // namespace tredlix::cli
