/*
 * Answers Japanese as a constant, without consulting the system or environment.
 */
#include "model/LanguageChoice.h"

namespace tredlix {

Language LanguageWithoutLocale() { return Language::Japanese; }

}  // namespace tredlix
