#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace tredlix {

// Only "0"-"9" and "A"-"F" count: the file format has no lower-case digits.
bool AreNotHexDigits(char32_t digit1, char32_t digit0);

// digit1 gives the high four bits. Call only after AreNotHexDigits returned false.
std::uint8_t TwoHexDigitsToUnsignedChar(char32_t digit1, char32_t digit0);

// Two upper-case digits per byte, as the file writes them.
std::string UpperHex(std::span<const std::uint8_t> bytes);

}  // namespace tredlix
