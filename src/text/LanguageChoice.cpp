/*
 * Decides the language from environment variables, which it reaches only through the lookup it is
 * given; LanguageOfProcess supplies one based on getenv. The program's own variable is asked
 * first, then the locale, then the user's preference list. Unset and empty variables are treated
 * alike throughout.
 */
#include "text/LanguageChoice.h"

#include <cstdlib>
#include <string_view>

namespace tredlix {

namespace {

std::string Value(const EnvironmentLookup& lookup, const char* name) { return lookup(name).value_or(""); }

// The locale categories in the order the C library consults them for messages.
std::string MessagesLocale(const EnvironmentLookup& lookup) {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    std::string value = Value(lookup, name);
    if (!value.empty()) {
      return value;
    }
  }
  return "";
}

bool NoLocale(std::string_view locale) {
  // The "C." prefix covers names such as C.UTF-8.
  return locale.empty() || locale == "C" || locale == "POSIX" || locale.starts_with("C.");
}

bool IsJapanese(std::string_view locale) {
  // The underscore or dot is required so that a longer language code starting with "ja" does not
  // match.
  return locale == "ja" || locale.starts_with("ja_") || locale.starts_with("ja.");
}

}  // namespace

Language ChooseLanguage(const EnvironmentLookup& lookup, Language withoutLocale) {
  const std::string chosen = Value(lookup, "TREDLIX_LANGUAGE");
  if (chosen == "ja") {
    return Language::Japanese;
  }
  if (chosen == "en") {
    return Language::English;
  }
  const std::string locale = MessagesLocale(lookup);
  // Has to come before LANGUAGE is read, which would otherwise decide even without a locale.
  if (NoLocale(locale)) {
    return withoutLocale;
  }
  // LANGUAGE lists the user's languages by preference; the C library reads it only under a locale.
  const std::string preferred = Value(lookup, "LANGUAGE");
  // "en:ja" gives "en"; without a colon find returns npos and the whole value is taken. An empty
  // first entry falls back to the locale.
  const std::string first = preferred.substr(0, preferred.find(':'));
  return IsJapanese(first.empty() ? locale : first) ? Language::Japanese : Language::English;
}

Language LanguageOfProcess() {
  return ChooseLanguage(
      [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
      },
      LanguageWithoutLocale());
}

}  // namespace tredlix
