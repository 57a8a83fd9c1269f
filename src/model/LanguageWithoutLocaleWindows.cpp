/*
 * Reduces the user's Windows display language to Japanese or else English.
 */
#include <windows.h>

#include "model/LanguageChoice.h"

namespace tredlix {

Language LanguageWithoutLocale() {
  return PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_JAPANESE ? Language::Japanese : Language::English;
}

}  // namespace tredlix
