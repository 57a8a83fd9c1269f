/*
 * Prints what a settings file holds without touching a device, as text lines or as one JSON
 * document.
 */
#include "cli/Commands.h"
#include "cli/ExitStatus.h"
#include "cli/JsonOutput.h"
#include "cli/SettingsFileInput.h"
#include "cli/TerminalText.h"
#include "model/PedalDescription.h"

namespace tredlix::cli {

int RunDescribe(CliEnvironment& env, const CommandLine& line) {
  const auto pedal = ReadSettingsFileInto(env, line.Path);
  if (!pedal) return ExitFileFailure;
  if (line.Json) {
    // The nested braces make an object with one member, not an array; update needs an object to
    // merge the pedal's members into.
    nlohmann::json document = {{"file", line.Path}};
    document.update(PedalJson(*pedal));
    WriteJson(env.Out, document);
  } else {
    WriteLines(env.Out, PedalContents(*pedal, env.UiLanguage));
  }
  return ExitSuccess;
}

}  // namespace tredlix::cli
