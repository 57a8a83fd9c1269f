#include "model/FirmwareGate.h"

#include "model/PedalSetting.h"

namespace tredlix {

DeviceGateResult CheckDevice(std::uint8_t versionMajor, std::uint8_t numberOfPedals) {
  switch (versionMajor) {
    case 0:
      return {DeviceAcceptance::RefusedGeneration0, ""};
    case 1:
      return {DeviceAcceptance::RefusedGeneration1,
              "このフットスイッチ TX1 には対応しておりません。\r\nTX1用のアプリケーションを使って下さい。"};
    case 2:
      break;
    default:
      return {DeviceAcceptance::RefusedOtherGeneration,
              "このフットスイッチには対応しておりません。\r\nバージョンが異なるようです。\r\n"
              "このフットスイッチ用のアプリケーションを使って下さい。"};
  }
  if (numberOfPedals < 1 || numberOfPedals > MaxPedals) {
    return {DeviceAcceptance::RefusedPedalCount,
            "このフットスイッチのペダル数 (" + std::to_string(numberOfPedals) + ") には対応しておりません。"};
  }
  return {DeviceAcceptance::Accepted, ""};
}

}  // namespace tredlix
