#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <system_error>

namespace tredlix {

// Gives an earlier entry that could not be put back at its name a second, visible name beside it,
// so that nothing removes it with the temporary files and the user can find it: "<name>.recovered",
// or "<name>.recovered-2" to "-9" while those are taken. `link` makes that name for the entry and
// fails with EEXIST where the name is taken. The name made; nothing when none could be made.
std::optional<std::filesystem::path> LinkUnderRecoveryName(
    const std::filesystem::path& name, const std::function<std::error_code(const std::filesystem::path&)>& link);

}  // namespace tredlix
