#include "model/FactorySettings.h"

#include <algorithm>

namespace tredlix {
namespace {

struct FactorySetting {
  std::uint8_t OutputMode = 0;
  std::uint8_t CommonData0 = 0;
  bool SetsCommonData1 = false;
  std::uint8_t CommonData1 = 0;
};

constexpr std::array<FactorySetting, MaxPedals> FactorySettings{{
    {.OutputMode = ModeClick, .CommonData0 = 1},                                // left click
    {.OutputMode = ModeKeyOutput, .SetsCommonData1 = true, .CommonData1 = 40},  // Enter
    {.OutputMode = ModeClick, .CommonData0 = 2},                                // right click
    {.OutputMode = ModeKeyOutput, .SetsCommonData1 = true, .CommonData1 = 80},  // left arrow
    {.OutputMode = ModeKeyOutput, .SetsCommonData1 = true, .CommonData1 = 79},  // right arrow
}};

}  // namespace

void ApplyFactorySetting(int pedalIndex, PedalSetting& setting) {
  const FactorySetting& factory = FactorySettings.at(static_cast<std::size_t>(pedalIndex));
  setting.OutputMode = factory.OutputMode;
  setting.CommonData[0] = factory.CommonData0;
  if (factory.SetsCommonData1) {
    setting.CommonData[1] = factory.CommonData1;
  }
}

std::vector<PedalSetting> WithFactorySettings(std::vector<PedalSetting> held) {
  held.resize(std::min<std::size_t>(held.size(), MaxPedals));
  for (std::size_t pedal = 0; pedal < held.size(); ++pedal) {
    ApplyFactorySetting(static_cast<int>(pedal), held[pedal]);
  }
  return held;
}

}  // namespace tredlix
