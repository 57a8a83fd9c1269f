#include "app/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>

namespace tredlix {

InstalledTranslations::InstalledTranslations(Language language, const QString& folder) {
  if (language == Language::English) {
    Install(QStringLiteral("tredlix_en"), folder);
  } else {
    Install(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  }
}

InstalledTranslations::~InstalledTranslations() {
  for (const auto& translator : translators_) {
    QCoreApplication::removeTranslator(translator.get());
  }
}

// A missing file leaves the texts in the language of the sources, which is better than no program.
void InstalledTranslations::Install(const QString& name, const QString& folder) {
  auto translator = std::make_unique<QTranslator>();
  if (translator->load(name, folder) && QCoreApplication::installTranslator(translator.get())) {
    translators_.push_back(std::move(translator));
  }
}

QString ProgramTranslationsFolder() {
  const QDir programFolder(QCoreApplication::applicationDirPath());
  const QString installed = programFolder.filePath(QStringLiteral("../share/tredlix/translations"));
  return QFileInfo::exists(installed) ? QDir::cleanPath(installed) : programFolder.path();
}

}  // namespace tredlix
