#include <cstddef>
#include <sstream>

#include "cli/Commands.h"
#include "cli/DeviceAccess.h"
#include "cli/DeviceFacts.h"
#include "cli/ExitStatus.h"
#include "cli/JsonOutput.h"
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
  nlohmann::json pedals = nlohmann::json::array();
  const ExchangeResult read = session.Commands().ReadAllPedals([&](int pedal) {
    const PedalSetting& setting = state.Pedals[static_cast<std::size_t>(pedal)];
    if (line.Json) {
      nlohmann::json object = {{"number", pedal + 1}, {"name", GetPedalName(pedal, pedalCount, env.UiLanguage)}};
      object.update(PedalJson(setting, env.UiLanguage));
      pedals.push_back(std::move(object));
    } else {
      text << PedalHeading(pedal, pedalCount, env.UiLanguage) << '\n';
      WriteLines(text, PedalContents(setting, env.UiLanguage), "  ");
    }
  });
  if (read == ExchangeResult::Failed) {
    ReportCommunicationError(env);
    return ExitDeviceFailure;
  }
  if (line.Json) {
    WriteJson(env.Out, {{"device", DeviceJson(FactsOf(session, state.SelectedTredlix))}, {"pedals", pedals}});
  } else {
    env.Out << text.str();
  }
  return ExitSuccess;
}

}  // namespace tredlix::cli
