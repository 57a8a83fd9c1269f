#pragma once

#include <string>

#include "text/Language.h"

namespace tredlix {

inline constexpr int KeyUsageCount = 238;  // usage IDs 0..231 and click codes 232..237
inline constexpr int HighestUsageID = 231;
inline constexpr int FirstClickCode = 232;
inline constexpr int LastClickCode = 237;

// The entry text; "Error at GetKeyContentsJ()" outside 0..237.
std::string GetKeyContents(int usageId);
// "" outside 0..237.
std::string GetKeyName(int usageId, Language language);
// "" outside 0..237 and where the entry has no explanation.
std::string GetKeyExplanation(int usageId, Language language);
// "STANDARD" or "ADVANCED" for 0..231; "" for the click codes and outside the table.
std::string GetKeyLevel(int usageId);
// Offered by the standard setting dialog.
bool IsStandardKey(int usageId);

}  // namespace tredlix
