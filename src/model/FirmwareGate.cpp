#include "model/FirmwareGate.h"

#include "model/PedalSetting.h"

namespace tredlix {

DeviceGateResult CheckDevice(std::uint8_t versionMajor, std::uint8_t numberOfPedals, Language language) {
  switch (versionMajor) {
    case 0:
      return {DeviceAcceptance::RefusedGeneration0, ""};
    case 1:
      return {DeviceAcceptance::RefusedGeneration1,
              Worded({"このフットスイッチ TX1 には対応しておりません。\r\nTX1用のアプリケーションを使って下さい。",
                      "This foot switch, a TX1, is not supported.\r\nPlease use the application for the TX1."},
                     language)};
    case 2:
      break;
    default:
      return {DeviceAcceptance::RefusedOtherGeneration,
              Worded({"このフットスイッチには対応しておりません。\r\nバージョンが異なるようです。\r\n"
                      "このフットスイッチ用のアプリケーションを使って下さい。",
                      "This foot switch is not supported.\r\nIts version seems to be different.\r\n"
                      "Please use the application for this foot switch."},
                     language)};
  }
  if (numberOfPedals < 1 || numberOfPedals > MaxPedals) {
    return {DeviceAcceptance::RefusedPedalCount, Worded({"このフットスイッチのペダル数 (%1) には対応しておりません。",
                                                         "This foot switch's number of pedals (%1) is not supported."},
                                                        language, {std::to_string(numberOfPedals)})};
  }
  return {DeviceAcceptance::Accepted, ""};
}

}  // namespace tredlix
