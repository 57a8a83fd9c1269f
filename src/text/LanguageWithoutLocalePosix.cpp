/*
 * Gives a fixed answer, used when the locale variables name no language.
 */
#include "text/LanguageChoice.h"

namespace tredlix {

Language LanguageWithoutLocale() { return Language::Japanese; }

}  // namespace tredlix
