/*
 * Starts the program: display setup first, then the check for a second copy, then the device
 * backend, and last the window and its event loop. The order matters, because a second copy must
 * leave before it opens a device, and the window takes over the backend. A backend that cannot be
 * opened ends the program only when a simulator state file is in use.
 */
#include <QApplication>

#include "app/DeviceChangeWatch.h"
#include "app/MainWindow.h"
#include "app/QuitAfterFirstPaint.h"
#include "app/SingleInstance.h"
#include "app/Translations.h"
#include "device/BackendError.h"
#include "device/DeviceBackend.h"
#include "log/DebugLog.h"
#include "process/InstanceHold.h"
#include "text/LanguageChoice.h"
#include "ui/DesignFont.h"
#include "ui/DisplayLanguage.h"
#include "ui/QtUiPrompts.h"
#include "ui/TextConversion.h"
#include "ui/UiPrompts.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  // A named object, so it lives until main returns; a temporary would be gone at the end of the
  // statement.
  const tredlix::InstalledTranslations translations(tredlix::LanguageOfProcess(), tredlix::ProgramTranslationsFolder());
  tredlix::InstallDesignFont();
  tredlix::QtUiPrompts prompts;
  // Kept in a variable for the whole run, since the hold ends with the object.
  const std::unique_ptr<tredlix::InstanceHold> instance = tredlix::HoldSingleInstance();
  if (tredlix::RefuseSecondCopy(*instance, prompts)) {
    return 0;
  }

  const tredlix::DebugLog log = tredlix::DebugLog::FromEnvironment();
  tredlix::DeviceBackendResult backend = tredlix::OpenDeviceBackend(log);
  // Whoever asked for the simulator gets its error shown, not a window that silently has no
  // device.
  if (!backend && tredlix::SimulatorStateFile()) {
    tredlix::ShowWarning(prompts,
                         tredlix::ToQString(tredlix::BackendErrorText(backend.Error(), tredlix::DisplayLanguage())));
    return 0;
  }
  if (!backend) {
    // Without the system's HID library (Wine lacks calls it needs) the window is what it is on a
    // machine without a pedal; the reason goes to the debug log.
    log.WriteLog(tredlix::BackendErrorText(backend.Error(), tredlix::Language::English));
    // Replaces the failed result, because Value() below may be called only on a success.
    backend = tredlix::NoDeviceBackend();
  }

  tredlix::MainWindow window(prompts, log, std::move(backend).Value());
  // The prompts had to exist before the window, for the warnings above, so they learn their parent
  // only now.
  prompts.SetParent(&window);
  // Declared after the window and therefore destroyed before it. Null means that no watch is
  // available, and the window then runs without one.
  const std::unique_ptr<tredlix::DeviceChangeWatch> deviceChanges = tredlix::WatchDeviceChanges(log);
  if (deviceChanges) {
    QObject::connect(deviceChanges.get(), &tredlix::DeviceChangeWatch::DevicesChanged, &window,
                     &tredlix::MainWindow::NoticeDeviceChange);
  }
  tredlix::QuitAfterFirstPaintWhenAsked(window);
  window.show();
  application.exec();
  return 0;
}
