#include <gtest/gtest.h>

#include <QCoreApplication>

#include "app/Translations.h"

namespace tredlix::testing {
namespace {

// Qt's own buttons (file dialogs, message boxes) speak Japanese too, wherever Qt's translation is:
// beside the program on Windows, with the system's Qt on Linux.
TEST(JapaneseTranslations, GiveQtsOwnButtonsTheirJapaneseTexts) {
  const InstalledTranslations japanese{Language::Japanese, QStringLiteral(TREDLIX_TRANSLATIONS_DIR)};
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel").toStdString(), "キャンセル");
}

}  // namespace
}  // namespace tredlix::testing
