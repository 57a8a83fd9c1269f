#pragma once

#include <cstdint>

namespace tredlix {

// Only "0"-"9" and "A"-"F" count: the file format has no lower-case digits.
bool AreNotHexDigits(char32_t digit1, char32_t digit0);

// digit1 gives the high four bits. Call only after AreNotHexDigits returned false.
std::uint8_t TwoHexDigitsToUnsignedChar(char32_t digit1, char32_t digit0);

}  // namespace tredlix
