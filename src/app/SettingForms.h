#pragma once

#include <array>
#include <memory>

#include "dialogs/AdvancedSettingDialog.h"
#include "dialogs/StandardSettingDialog.h"
#include "model/PedalSetting.h"

namespace tredlix {

// The setting dialogs the main window owns, one field per pedal. They stay owned here
// after they close, so nothing dangles when a failed exchange closes them.
struct SettingForms {
  std::array<std::unique_ptr<StandardSettingDialog>, MaxPedals> StandardDialogs;
  std::array<bool, MaxPedals> StandardDialogOpen{};
  // Shown again as the user left it while the window keeps it.
  std::array<std::unique_ptr<AdvancedSettingDialog>, MaxPedals> AdvancedDialogs;

  // Whether one of the dialogs is on screen.
  bool AnyOnScreen() const;

  // Closes the dialog that is open or being loaded; the flags stay as they are.
  void CloseOpenDialogs(const std::array<bool, MaxPedals>& advancedDialogKept);
};

}  // namespace tredlix
