#include <array>
#include <string_view>

#include "model/PedalDescription.h"

namespace tredlix {

namespace {

// Row n - 1 holds the names for a device with n pedals, by pedal index.
constexpr Bilingual Pedal{"ペダル", "Pedal"};
constexpr Bilingual Right{"右ペダル", "Right pedal"};
constexpr Bilingual Left{"左ペダル", "Left pedal"};
constexpr Bilingual Center{"中央ペダル", "Center pedal"};
constexpr Bilingual FarRight{"右端ペダル", "Far right pedal"};
constexpr Bilingual FarLeft{"左端ペダル", "Far left pedal"};
constexpr Bilingual NoPedal{"", ""};

constexpr std::array<std::array<Bilingual, MaxPedals>, MaxPedals> PedalNames{{
    {Pedal, NoPedal, NoPedal, NoPedal, NoPedal},
    {Right, Left, NoPedal, NoPedal, NoPedal},
    {Center, Left, Right, NoPedal, NoPedal},
    {Right, Left, FarRight, FarLeft, NoPedal},
    {Center, Left, Right, FarLeft, FarRight},
}};

// Bit 0 first.
constexpr std::array<Bilingual, 8> ModifierPieces{{
    {"(左)Ctrl+", "Left Ctrl+"},
    {"(左)Shift+", "Left Shift+"},
    {"(左)Alt+", "Left Alt+"},
    {"(左)WindowsKey+", "Left Windows+"},
    {"右Ctrl+", "Right Ctrl+"},
    {"右Shift+", "Right Shift+"},
    {"右Alt+", "Right Alt+"},
    {"右WindowsKey+", "Right Windows+"},
}};

}  // namespace

std::string GetPedalName(int pedalIndex, int pedalCount, Language language) {
  if (pedalCount < 1 || pedalCount > MaxPedals || pedalIndex < 0 || pedalIndex >= MaxPedals) {
    return "";
  }
  return std::string(
      PedalNames[static_cast<std::size_t>(pedalCount - 1)][static_cast<std::size_t>(pedalIndex)].In(language));
}

std::optional<int> PedalAtSamePosition(int pedalIndex, int pedalCount, int otherPedalCount) {
  if (pedalCount == 1 || otherPedalCount == 1) {
    return pedalIndex == 0 ? std::optional<int>(0) : std::nullopt;
  }
  const std::string name = GetPedalName(pedalIndex, pedalCount, Language::Japanese);
  for (int other = 0; other < otherPedalCount && !name.empty(); ++other) {
    if (GetPedalName(other, otherPedalCount, Language::Japanese) == name) return other;
  }
  return std::nullopt;
}

std::string GetModifierName(std::uint8_t modifierByte, Language language) {
  std::string name;
  for (std::size_t bit = 0; bit < ModifierPieces.size(); ++bit) {
    if ((modifierByte >> bit) & 1) {
      name += ModifierPieces[bit].In(language);
    }
  }
  if (!name.empty()) {
    name.pop_back();
  }
  return name;
}

}  // namespace tredlix
