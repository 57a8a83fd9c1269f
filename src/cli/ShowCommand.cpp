/*
 * Prints the settings of each pedal the device returned, as indented text or as one JSON object.
 * Both forms are gathered in memory and written at the end, after the device has been read in
 * full, so a failed read leaves Out empty.
 */
#include <cstddef>
#include <sstream>

#include "cli/Commands.h"
#include "cli/DeviceAccess.h"
#include "cli/ExitStatus.h"
#include "cli/JsonOutput.h"
#include "cli/TerminalText.h"
#include "model/PedalDescription.h"

namespace tredlix::cli {

int RunShow(CliEnvironment& env, const CommandLine& line) {
  FoundDevices found = FindAndChooseDevice(env, line);
  if (!found) return found.Error();
  DeviceSession& session = *found.Value();

  const FoundDevice& device = session.Chosen();
  const int pedalCount = device.PedalCount;
  const auto read = ReadEveryPedal(env, session);
  if (!read) return read.Error();
  std::ostringstream text;
  // Made an array explicitly, so that a device without pedals gives [] and not null.
  nlohmann::json pedals = nlohmann::json::array();
  for (int pedal = 0; pedal < static_cast<int>(read->size()); ++pedal) {
    const PedalSetting& setting = (*read)[static_cast<std::size_t>(pedal)];
    if (line.Json) {
      nlohmann::json object = PedalPlaceJson(pedal, pedalCount);
      // update() overwrites keys that are already there, so a key in both parts would keep the
      // value from PedalJson.
      object.update(PedalJson(setting));
      pedals.push_back(std::move(object));
    } else {
      text << PedalHeading(pedal, pedalCount, env.UiLanguage) << '\n';
      WriteLines(text, PedalContents(setting, env.UiLanguage), "  ");
    }
  }
  if (line.Json) {
    WriteJson(env.Out, {{"device", DeviceJson(device)}, {"pedals", pedals}});
  } else {
    env.Out << text.str();
  }
  return ExitSuccess;
}

}  // namespace tredlix::cli
