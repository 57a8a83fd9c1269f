/*
 * Takes the arguments to an exit status: parse, answer help or version requests, otherwise run the
 * chosen command. The outer function then checks that the output really got out.
 */
#include "cli/Tredlixctl.h"

#include "cli/CliMessages.h"
#include "cli/CommandLine.h"
#include "cli/ExitStatus.h"
#include "cli/HelpText.h"
#include "cli/TerminalText.h"

namespace tredlix::cli {
namespace {

int RunArguments(const std::vector<std::string>& arguments, CliEnvironment& env) {
  const CommandLineParse parse = ParseCommandLine(arguments, env.UiLanguage);
  if (!parse.Line) {
    // The message is escaped because it can quote an argument as it was typed.
    env.Err << ToolPrefix << EscapeControlCharacters(parse.Error) << '\n' << UsageHint(env.UiLanguage);
    return ExitUsage;
  }
  const CommandLine& line = *parse.Line;
  if (line.Help) {
    env.Out << (line.Command ? CommandHelp(*line.Command, env.UiLanguage) : ToolHelp(env.UiLanguage));
    return ExitSuccess;
  }
  if (line.Version) {
    env.Out << VersionText();
    return ExitSuccess;
  }
  // Command is dereferenced unchecked, so the parser must have set it whenever neither help nor
  // version was asked for; only the help branch copes without one.
  return line.Command->Run(env, line);
}

}  // namespace

int RunTredlixctl(const std::vector<std::string>& arguments, CliEnvironment& env) {
  const int status = RunArguments(arguments, env);
  // Results that never reached their reader (a full disk, a closed pipe) are a failure,
  // whatever the command did.
  env.Out.flush();
  if (env.Out) return status;
  env.Err << OutputFailedMessage(env.UiLanguage) << '\n';
  // A failure the command has already reported keeps its own status.
  return status == ExitSuccess ? ExitDeviceFailure : status;
}

}  // namespace tredlix::cli
