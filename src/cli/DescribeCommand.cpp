#include "Commands.h"
#include "ExitStatus.h"
#include "PedalDescription.h"
#include "SettingsFileInput.h"
#include "TerminalText.h"

namespace tredlix::cli {

int RunDescribe(CliEnvironment& env, const CommandLine& line) {
  const auto pedal = ReadSettingsFileInto(env, line.File);
  if (!pedal) return ExitFileFailure;
  WriteLines(env.Out, PedalContents(*pedal));
  return ExitSuccess;
}

}  // namespace tredlix::cli
