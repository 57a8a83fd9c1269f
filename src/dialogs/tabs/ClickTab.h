#pragma once

#include <array>

#include "dialogs/SettingTab.h"
#include "dialogs/controls/MouseButtons.h"

class QCheckBox;

namespace tredlix {

class ClickButtonChoice;
struct ClickSetting;

// "クリック": a click or a double click of one button, or several buttons clicked at once.
class ClickTab : public SettingTab {
  Q_OBJECT

 public:
  ClickTab();

  void LoadDecoded(PedalSetting& setting) override;
  void LoadDefault() override;
  void Write(PedalSetting& setting) const override;

 private:
  void Show(const ClickSetting& value);
  void Change_C_control_VisibleEnabled();
  void Change_C_buttonWriteToTredlix_Enabled();
  std::uint8_t TickedButtons() const;

  ClickButtonChoice* choice_;
  std::array<QCheckBox*, MouseButtonCount> clickBoxes_{};
  QCheckBox* simultaneous_;
};

}  // namespace tredlix
