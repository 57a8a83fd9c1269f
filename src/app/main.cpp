#include <QApplication>

#include "app/MainWindow.h"
#include "app/ProcessLister.h"
#include "app/QuitAfterFirstPaint.h"
#include "app/SingleInstance.h"
#include "app/Translations.h"
#include "device/DeviceBackend.h"
#include "log/DebugLog.h"
#include "model/LanguageChoice.h"
#include "model/ProcessState.h"
#include "ui/DesignFont.h"
#include "ui/QtUiPrompts.h"
#include "ui/TextConversion.h"
#include "ui/UiPrompts.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  const tredlix::InstalledTranslations translations(tredlix::LanguageOfProcess(), tredlix::ProgramTranslationsFolder());
  tredlix::InstallDesignFont();
  tredlix::QtUiPrompts prompts;
  if (tredlix::RefuseSecondCopy(*tredlix::MakePlatformProcessLister(), prompts)) {
    return 0;
  }

  const tredlix::DebugLog log = tredlix::DebugLog::FromEnvironment();
  tredlix::DeviceBackendResult backend = tredlix::OpenDeviceBackend(log);
  if (!backend.Backend) {
    tredlix::ShowWarning(prompts, tredlix::ToQString(backend.Error));
    return 0;
  }

  tredlix::ProcessState state;
  tredlix::MainWindow window(state, prompts, log, std::move(backend.Backend));
  prompts.SetParent(&window);
  tredlix::QuitAfterFirstPaintWhenAsked(window);
  window.show();
  application.exec();
  return 0;
}
