#pragma once

#include <array>

#include "dialogs/ValuePage.h"
#include "dialogs/controls/MouseButtons.h"
#include "model/MouseOutputEncodings.h"

class QCheckBox;

namespace tredlix {

class ClickButtonChoice;

// "クリック": a click or a double click of one button, or several buttons clicked at once.
class ClickTab : public ValuePage<ClickSetting> {
  Q_OBJECT

 public:
  ClickTab();

 private:
  void Show(const ClickSetting& value) override;
  ClickSetting Take() const override;
  // Ticked, the simultaneous box puts the click boxes in place of the click buttons.
  void UpdateSimultaneousControls();
  void UpdateWriteEnabled();
  std::uint8_t TickedButtons() const;

  ClickButtonChoice* choice_;
  std::array<QCheckBox*, MouseButtonCount> clickBoxes_{};
  QCheckBox* simultaneous_;
};

}  // namespace tredlix
