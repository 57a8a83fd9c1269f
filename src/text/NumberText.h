#pragma once

#include <optional>
#include <string_view>

namespace tredlix {

// The whole text as a number of 1 or more; nothing for anything else (signs, spaces, overflow).
std::optional<int> PositiveNumber(std::string_view text);

}  // namespace tredlix
