#pragma once

#include <cstddef>
#include <string>
#include <system_error>

#include "settingsfile/SettingsFileReader.h"
#include "text/Language.h"

namespace tredlix {

std::string IncorrectDataMessage(const std::string& path, Language language);
std::string MissingItemMessage(const std::string& path, Language language);
std::string NotUsableMessage(const std::string& path, Language language);

// Why a file could not be read or written, for a person: the refusals of the file layer in the
// language given, with the limit for a file too large; the system's own text otherwise.
std::string FileErrorText(const std::error_code& error, std::size_t limit, Language language);

// What the user is told about a file that was not accepted: one of the three
// texts above, or the system's reason when the file could not be read.
std::string SettingsFileReadMessage(const SettingsFileProblem& problem, const std::string& path, Language language);

}  // namespace tredlix
