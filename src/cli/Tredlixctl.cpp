#include "cli/Tredlixctl.h"

#include "cli/CliMessages.h"
#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/ExitStatus.h"
#include "cli/HelpText.h"
#include "cli/TerminalText.h"

namespace tredlix::cli {
namespace {

int RunCommand(CliEnvironment& env, const CommandLine& line) {
  switch (*line.Command) {
    case CommandKind::List:
      return RunList(env, line);
    case CommandKind::Show:
      return RunShow(env, line);
    case CommandKind::Describe:
      return RunDescribe(env, line);
    case CommandKind::Save:
      return RunSave(env, line);
    case CommandKind::Load:
      return RunLoad(env, line);
    case CommandKind::Reset:
      return RunReset(env, line);
    case CommandKind::Backup:
      return RunBackup(env, line);
    case CommandKind::Restore:
      return RunRestore(env, line);
    case CommandKind::Watch:
      return RunWatch(env, line);
    case CommandKind::UdevRule:
      return RunUdevRule(env);
  }
  return ExitUsage;
}

int RunArguments(const std::vector<std::string>& arguments, CliEnvironment& env) {
  const CommandLineParse parse = ParseCommandLine(arguments, env.UiLanguage);
  if (!parse.Line) {
    env.Err << ToolPrefix << EscapeControlCharacters(parse.Error) << '\n' << UsageHint(env.UiLanguage);
    return ExitUsage;
  }
  const CommandLine& line = *parse.Line;
  if (line.Help) {
    env.Out << (line.Command ? CommandHelp(EntryOf(*line.Command), env.UiLanguage) : ToolHelp(env.UiLanguage));
    return ExitSuccess;
  }
  if (line.Version) {
    env.Out << VersionText();
    return ExitSuccess;
  }
  return RunCommand(env, line);
}

}  // namespace

int RunTredlixctl(const std::vector<std::string>& arguments, CliEnvironment& env) {
  const int status = RunArguments(arguments, env);
  // Results that never reached their reader (a full disk, a closed pipe) are a failure,
  // whatever the command did.
  env.Out.flush();
  if (env.Out) return status;
  env.Err << OutputFailedMessage(env.UiLanguage) << '\n';
  return status == ExitSuccess ? ExitDeviceFailure : status;
}

}  // namespace tredlix::cli
