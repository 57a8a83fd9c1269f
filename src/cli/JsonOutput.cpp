#include "cli/JsonOutput.h"

#include <span>

#include "cli/TerminalText.h"
#include "model/PedalDescription.h"
#include "settingsfile/HexDigits.h"

namespace tredlix::cli {

nlohmann::json DeviceJson(const DeviceFacts& device) {
  const std::string& serial = device.Identity.SerialNumber;
  return {{"number", device.Number},
          {"firmwareVersion", device.FirmwareVersion},
          {"pedals", device.Pedals},
          {"path", device.Identity.Path},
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
