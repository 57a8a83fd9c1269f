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
    // Beside the program where Qt came with it (Windows), else where the system's Qt keeps its own.
    Install(QStringLiteral("qtbase_ja"), folder) ||
        Install(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  }
}

InstalledTranslations::~InstalledTranslations() {
  for (const auto& translator : translators_) {
    QCoreApplication::removeTranslator(translator.get());
  }
}

// A missing file leaves the texts in the language of the sources, which is better than no program.
bool InstalledTranslations::Install(const QString& name, const QString& folder) {
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(name, folder) || !QCoreApplication::installTranslator(translator.get())) {
    return false;
  }
  translators_.push_back(std::move(translator));
  return true;
}

QString ProgramTranslationsFolder() {
  const QDir programFolder(QCoreApplication::applicationDirPath());
  const QString installed = programFolder.filePath(QStringLiteral("../share/tredlix/translations"));
  return QFileInfo::exists(installed) ? QDir::cleanPath(installed) : programFolder.path();
}

}  // namespace tredlix
