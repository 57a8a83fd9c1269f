#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tredlix::manpage {

// The roff text of a part of the tredlixctl page that the help texts give: "synopsis", "purpose",
// "commands", "options", "exit-status" or "environment". None for another name.
std::optional<std::string> GeneratedSection(std::string_view name);

}  // namespace tredlix::manpage
