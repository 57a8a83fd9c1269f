#include "ui/DisplayLanguage.h"

#include "ui/WindowTexts.h"

namespace tredlix {

Language DisplayLanguage() {
  // The English translation answers "en" to this; the Japanese of the sources keeps "ja".
  return WindowTexts::tr("ja", "the language of this translation") == QStringLiteral("en") ? Language::English
                                                                                           : Language::Japanese;
}

}  // namespace tredlix
