#pragma once

#include <functional>
#include <optional>
#include <string>

#include "model/Language.h"

namespace tredlix {

// The value of an environment variable, or nothing where it is not set.
using EnvironmentLookup = std::function<std::optional<std::string>(const char* name)>;

// TREDLIX_LANGUAGE=ja|en decides; otherwise the locale of messages (LC_ALL, LC_MESSAGES, LANG,
// and LANGUAGE's first entry where a locale is set): Japanese for a Japanese locale and where no
// locale is set (C, POSIX), English for every other.
Language ChooseLanguage(const EnvironmentLookup& lookup);

// The choice from this process's environment.
Language LanguageOfProcess();

}  // namespace tredlix
