/*
 * Turns devices and pedals into JSON values and writes finished documents. The builders only
 * return values, which commands combine before a single WriteJson call. Text goes in unescaped and
 * unchecked; bad bytes are dealt with when the document is written.
 */
#include "cli/JsonOutput.h"

#include <optional>
#include <span>

#include "cli/TerminalText.h"
#include "model/PedalDescription.h"
#include "settingsfile/HexDigits.h"
#include "settingsfile/SettingsFileWriter.h"

namespace tredlix::cli {

namespace {

// Calls text once per language and stores what it returns, so the same helper serves a single name
// and a list of lines.
template <typename Text>
nlohmann::json InBothLanguages(const Text& text) {
  return {{"en", text(Language::English)}, {"ja", text(Language::Japanese)}};
}

nlohmann::json PositionWord(std::optional<PedalPosition> position) {
  if (!position) return nullptr;
  switch (*position) {
    case PedalPosition::Single:
      return "single";
    case PedalPosition::Left:
      return "left";
    case PedalPosition::Center:
      return "center";
    case PedalPosition::Right:
      return "right";
    case PedalPosition::FarLeft:
      return "far-left";
    case PedalPosition::FarRight:
      return "far-right";
  }
  // Reached only by a value outside the cases above, which then reads like a missing position.
  return nullptr;
}

}  // namespace

nlohmann::json DeviceJson(const FoundDevice& device) {
  const std::string& serial = device.SerialNumber;
  return {{"number", device.Slot.Number},
          {"firmwareVersion", FormatFirmwareVersion(device.Version)},
          {"pedals", device.PedalCount},
          {"path", device.Path},
          {"serialNumber", serial.empty() ? nlohmann::json(nullptr) : nlohmann::json(serial)}};
}

nlohmann::json PedalPlaceJson(int pedalIndex, int pedalCount) {
  // Indexes count from 0 and numbers from 1: index 0 is written as pedal 1.
  return {{"number", pedalIndex + 1},
          {"position", PositionWord(GetPedalPosition(pedalIndex, pedalCount))},
          {"name", InBothLanguages([&](Language language) { return GetPedalName(pedalIndex, pedalCount, language); })}};
}

nlohmann::json PedalJson(const PedalSetting& pedal) {
  nlohmann::json object = {{"mode", pedal.OutputMode}, {"commonData", UpperHex(pedal.CommonData)}};
  // In other modes the key is absent, not null, so readers must test whether it is there.
  if (pedal.OutputMode == ModeMultipleOutput) object["additionalData"] = UpperHex(pedal.AdditionalData);
  object["description"] =
      InBothLanguages([&](Language language) { return SplitLines(PedalContents(pedal, language)); });
  return object;
}

void WriteJson(std::ostream& out, const nlohmann::json& document) {
  out << document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}

}  // namespace tredlix::cli
