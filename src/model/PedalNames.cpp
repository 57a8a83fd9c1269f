#include <array>
#include <string_view>

#include "model/PedalDescription.h"

namespace tredlix {

namespace {

// Row n - 1 holds the names for a device with n pedals, by pedal index.
constexpr std::array<std::array<std::string_view, MaxPedals>, MaxPedals> PedalNames{{
    {"ペダル", "", "", "", ""},
    {"右ペダル", "左ペダル", "", "", ""},
    {"中央ペダル", "左ペダル", "右ペダル", "", ""},
    {"右ペダル", "左ペダル", "右端ペダル", "左端ペダル", ""},
    {"中央ペダル", "左ペダル", "右ペダル", "左端ペダル", "右端ペダル"},
}};

// Bit 0 first.
constexpr std::array<std::string_view, 8> ModifierPieces{
    "(左)Ctrl+", "(左)Shift+", "(左)Alt+", "(左)WindowsKey+", "右Ctrl+", "右Shift+", "右Alt+", "右WindowsKey+",
};

}  // namespace

std::string GetPedalName(int pedalIndex, int pedalCount) {
  if (pedalCount < 1 || pedalCount > MaxPedals || pedalIndex < 0 || pedalIndex >= MaxPedals) {
    return "";
  }
  return std::string(PedalNames[static_cast<std::size_t>(pedalCount - 1)][static_cast<std::size_t>(pedalIndex)]);
}

std::string GetModifierName(std::uint8_t modifierByte) {
  std::string name;
  for (std::size_t bit = 0; bit < ModifierPieces.size(); ++bit) {
    if ((modifierByte >> bit) & 1) {
      name += ModifierPieces[bit];
    }
  }
  if (!name.empty()) {
    name.pop_back();
  }
  return name;
}

}  // namespace tredlix
