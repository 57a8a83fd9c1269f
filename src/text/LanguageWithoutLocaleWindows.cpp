/*
 * Compares only the primary language, so regional variants of Japanese count as Japanese.
 */
#include <windows.h>

#include "text/LanguageChoice.h"

namespace tredlix {

Language LanguageWithoutLocale() {
  return PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_JAPANESE ? Language::Japanese : Language::English;
}

}  // namespace tredlix
