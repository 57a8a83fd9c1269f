/*
 * Turns pairs of upper-case hexadecimal digits into bytes and back. The check is separate from the
 * conversion, which relies on it having passed.
 */
#include "settingsfile/HexDigits.h"

namespace tredlix {
namespace {

bool IsHexDigit(char32_t c) { return (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'F'); }

// Digits sort below letters, so one comparison tells them apart: U'B' gives 66 - 65 + 10 = 11.
std::uint8_t HexValue(char32_t c) { return static_cast<std::uint8_t>(c <= U'9' ? c - U'0' : c - U'A' + 10); }

}  // namespace

bool AreNotHexDigits(char32_t digit1, char32_t digit0) { return !IsHexDigit(digit1) || !IsHexDigit(digit0); }

std::uint8_t TwoHexDigitsToUnsignedChar(char32_t digit1, char32_t digit0) {
  // U'3' and U'C' give 3 << 4 | 12 = 60.
  return static_cast<std::uint8_t>(HexValue(digit1) << 4 | HexValue(digit0));
}

std::string UpperHex(std::span<const std::uint8_t> bytes) {
  static constexpr char Digits[] = "0123456789ABCDEF";
  std::string text;
  text.reserve(bytes.size() * 2);
  for (const std::uint8_t byte : bytes) {
    text.push_back(Digits[byte >> 4]);
    text.push_back(Digits[byte & 0x0F]);
  }
  return text;
}

}  // namespace tredlix
