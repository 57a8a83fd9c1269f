#include <cstddef>
#include <sstream>

#include "cli/Commands.h"
#include "cli/DeviceAccess.h"
#include "cli/ExitStatus.h"
#include "cli/TerminalText.h"
#include "model/PedalDescription.h"

namespace tredlix::cli {

int RunShow(CliEnvironment& env, const CommandLine& line) {
  FoundDevices found = FindAndSelectDevice(env, line.Device);
  if (!found.Session) return found.Status;
  DeviceSession& session = *found.Session;

  const ProcessState& state = session.State();
  const int pedalCount = state.SelectedNumberOfPedals();
  std::ostringstream text;
  const bool failed = session.Commands().ReadAllPedals([&](int pedal) {
    text << PedalHeading(pedal, pedalCount) << '\n';
    WriteLines(text, PedalContents(state.Pedals[static_cast<std::size_t>(pedal)]), "  ");
  });
  if (failed) {
    ReportCommunicationError(env);
    return ExitDeviceFailure;
  }
  env.Out << text.str();
  return ExitSuccess;
}

}  // namespace tredlix::cli
