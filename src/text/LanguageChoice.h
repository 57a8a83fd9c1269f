#pragma once

#include <functional>
#include <optional>
#include <string>

#include "text/Language.h"

namespace tredlix {

// The value of an environment variable, or nothing where it is not set.
using EnvironmentLookup = std::function<std::optional<std::string>(const char* name)>;

// TREDLIX_LANGUAGE=ja|en decides; otherwise the locale of messages (LC_ALL, LC_MESSAGES, LANG,
// and LANGUAGE's first entry where a locale is set): Japanese for a Japanese locale, English for
// every other, and `withoutLocale` where none is set (unset, C, POSIX).
Language ChooseLanguage(const EnvironmentLookup& lookup, Language withoutLocale);

// The language where no locale variable names one: Japanese on POSIX systems, whose C locale
// gives no hint; on Windows, which sets no such variables, the user's display language.
Language LanguageWithoutLocale();

// The choice from this process's environment.
Language LanguageOfProcess();

}  // namespace tredlix
