// Arbitrary bytes as a settings file: the reader must not crash, and applying
// what it accepts must touch nothing beyond the pedal's record.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "settingsfile/SettingsFileReader.h"

namespace {

constexpr std::uint8_t Guard = 0xA5;

// The members lie in memory in this order, so a write just before or just after the record lands
// in one of the guard arrays.
struct GuardedPedal {
  std::uint8_t Before[16];
  tredlix::PedalSetting Pedal;
  std::uint8_t After[16];
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const tredlix::SettingsFileRead result =
      tredlix::ParseSettingsFile(std::string_view(reinterpret_cast<const char*>(data), size));
  // The text is already in memory, so a reading failure makes no sense here; any other error is an
  // ordinary refusal.
  if (!result && result.Error().Status == tredlix::SettingsFileStatus::CannotRead) std::abort();
  if (!result) return 0;

  const bool multiple = result->OutputMode == tredlix::ModeMultipleOutput;
  // Additional data must be there exactly when the mode is the multiple output one.
  if (result->AdditionalData.has_value() != multiple) std::abort();

  GuardedPedal guarded;
  for (auto& byte : guarded.Before) byte = Guard;
  for (auto& byte : guarded.After) byte = Guard;
  // Filled with the guard value so that the last check can tell whether a mode without additional
  // data wrote here.
  guarded.Pedal.AdditionalData.fill(Guard);
  tredlix::ApplySettingsFile(*result, guarded.Pedal);

  for (const auto byte : guarded.Before) {
    if (byte != Guard) std::abort();
  }
  for (const auto byte : guarded.After) {
    if (byte != Guard) std::abort();
  }
  if (!multiple) {
    for (const auto byte : guarded.Pedal.AdditionalData) {
      if (byte != Guard) std::abort();
    }
  }
  return 0;
}
