#include "cli/JsonOutput.h"

#include <span>

#include "cli/TerminalText.h"
#include "model/PedalDescription.h"
#include "settingsfile/HexDigits.h"
#include "settingsfile/SettingsFileWriter.h"

namespace tredlix::cli {

nlohmann::json DeviceJson(const FoundDevice& device) {
  const std::string& serial = device.SerialNumber;
  return {{"number", device.Slot.Number},
          {"firmwareVersion", FormatFirmwareVersion(device.Version)},
          {"pedals", device.PedalCount},
          {"path", device.Path},
          {"serialNumber", serial.empty() ? nlohmann::json(nullptr) : nlohmann::json(serial)}};
}

nlohmann::json PedalJson(const PedalSetting& pedal, Language language) {
  nlohmann::json object = {{"mode", pedal.OutputMode}, {"commonData", UpperHex(pedal.CommonData)}};
  if (pedal.OutputMode == ModeMultipleOutput) object["additionalData"] = UpperHex(pedal.AdditionalData);
  object["description"] = SplitLines(PedalContents(pedal, language));
  return object;
}

void WriteJson(std::ostream& out, const nlohmann::json& document) {
  out << document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}

}  // namespace tredlix::cli
