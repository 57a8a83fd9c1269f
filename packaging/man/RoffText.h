#pragma once

#include <string>
#include <string_view>

namespace tredlix::manpage {

// Characters outside ASCII as groff's \[uXXXX], so that the page renders in any locale.
std::string RoffAscii(std::string_view text);
// Text for a filled paragraph: also backslashes, minus signs and what a line must not start with.
std::string RoffEscaped(std::string_view text);
// A usage such as "load PEDAL FILE [-d DEVICE]": literal words bold, placeholders italic.
std::string RoffUsage(std::string_view usage);

}  // namespace tredlix::manpage
