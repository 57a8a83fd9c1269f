#pragma once

#include <QString>
#include <QTranslator>
#include <memory>
#include <vector>

#include "text/Language.h"

namespace tredlix {

// The translations of the program's and Qt's own texts into one language, installed into the
// application for as long as this lives. Japanese is the language of the sources; it takes Qt's
// Japanese translation for the file dialogs, standard buttons and context menus.
class InstalledTranslations {
 public:
  // folder: where the program's .qm files are.
  InstalledTranslations(Language language, const QString& folder);
  ~InstalledTranslations();
  InstalledTranslations(const InstalledTranslations&) = delete;
  InstalledTranslations& operator=(const InstalledTranslations&) = delete;

 private:
  // Whether the file was there and is now installed.
  bool Install(const QString& name, const QString& folder);

  std::vector<std::unique_ptr<QTranslator>> translators_;
};

// Where an installed or a built program finds its .qm files: beside it, or in the data folder
// of its installation prefix.
QString ProgramTranslationsFolder();

}  // namespace tredlix
