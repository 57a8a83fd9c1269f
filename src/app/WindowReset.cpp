#include "app/WindowReset.h"

#include <QListWidget>

#include "app/MainWindowView.h"
#include "app/PedalStatePoll.h"

namespace tredlix {

void ResetWindowAfterFailure(MainWindowView& view, PedalStatePoll& poll) {
  // A poll left running would ask the dropped device again and report the failure twice.
  poll.Stop();
  view.ShowWithoutDevice();
  view.DeviceList().clear();
}

}  // namespace tredlix
