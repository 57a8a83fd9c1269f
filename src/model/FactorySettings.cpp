/*
 * Holds the factory output of each pedal position and writes it into pedal records through the
 * same encoders that other settings use. A table row with a button becomes a click; a row whose
 * button is 0 becomes a key output.
 */
#include "model/FactorySettings.h"

#include <algorithm>
#include <array>

#include "model/KeyOutputEncodings.h"
#include "model/MouseOutputEncodings.h"
#include "model/RecordLayout.h"

namespace tredlix {
namespace {

// A click of `Button`, or else the key `Key` without modifiers.
struct FactorySetting {
  std::uint8_t Button = 0;
  std::uint8_t Key = NoKey;
};

constexpr std::array<FactorySetting, MaxPedals> FactorySettings{{
    {.Button = ButtonLeft},
    {.Key = UsageEnter},
    {.Button = ButtonRight},
    {.Key = UsageLeftArrow},
    {.Key = UsageRightArrow},
}};

}  // namespace

void ApplyFactorySetting(int pedalIndex, PedalSetting& setting) {
  // A negative index turns into a huge unsigned one, so at() throws std::out_of_range for it as
  // for one past the table.
  const FactorySetting& factory = FactorySettings.at(static_cast<std::size_t>(pedalIndex));
  if (factory.Button != 0) {
    ClickSetting click;
    click.Button = factory.Button;
    EncodeClickSetting(setting, click);
  } else {
    EncodeKeyOutputSetting(setting, {KeySelection{KeySelectionForm::WithoutModifiers, 0, factory.Key}});
  }
}

std::vector<PedalSetting> WithFactorySettings(std::vector<PedalSetting> held) {
  // Cuts a longer list down but never lengthens a shorter one: two records stay two, seven become
  // five.
  held.resize(std::min<std::size_t>(held.size(), MaxPedals));
  for (std::size_t pedal = 0; pedal < held.size(); ++pedal) {
    ApplyFactorySetting(static_cast<int>(pedal), held[pedal]);
  }
  return held;
}

}  // namespace tredlix
