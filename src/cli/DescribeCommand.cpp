#include "cli/Commands.h"
#include "cli/ExitStatus.h"
#include "cli/SettingsFileInput.h"
#include "cli/TerminalText.h"
#include "model/PedalDescription.h"

namespace tredlix::cli {

int RunDescribe(CliEnvironment& env, const CommandLine& line) {
  const auto pedal = ReadSettingsFileInto(env, line.File);
  if (!pedal) return ExitFileFailure;
  WriteLines(env.Out, PedalContents(*pedal));
  return ExitSuccess;
}

}  // namespace tredlix::cli
