#include <QApplication>

#include "DebugLog.h"
#include "Design.h"
#include "DeviceBackend.h"
#include "ProcessLister.h"
#include "ProcessState.h"
#include "QtUiPrompts.h"
#include "SingleInstance.h"
#include "TextConversion.h"
#include "UiPrompts.h"
#include "formMain.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  tredlix::RegisterDesignFontFallbacks();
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
  tredlix::formMain window(state, prompts, log, std::move(backend.Backend));
  prompts.SetParent(&window);
  window.show();
  application.exec();
  return 0;
}
