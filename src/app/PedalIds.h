#pragma once

#include <string_view>

namespace tredlix {

// Whether two ASCII texts are the same but for the case of their letters.
bool EqualIgnoringCase(std::string_view a, std::string_view b);

// Whether four hexadecimal digits each, in either case, name this build's vendor and product.
bool ArePedalIds(std::string_view vendorHex, std::string_view productHex);

}  // namespace tredlix
