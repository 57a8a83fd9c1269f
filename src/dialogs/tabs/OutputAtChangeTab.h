#pragma once

#include "dialogs/SettingTab.h"

class QCheckBox;
class QGroupBox;

namespace tredlix {

class KeyModifierSelector;
struct ChangeOutput;

// "変化時に出力": a key or click when the pedal is pressed, another when it is released;
// either side may be switched off, never both.
class OutputAtChangeTab : public SettingTab {
  Q_OBJECT

 public:
  OutputAtChangeTab();

  void LoadDecoded(PedalSetting& setting) override;
  void LoadDefault() override;
  void Write(PedalSetting& setting) const override;

 private:
  struct Side {
    QCheckBox* Box;
    QGroupBox* Group;
    KeyModifierSelector* Selector;
  };
  Side MakeSide(const char* suffix, const QString& caption, int boxX, int groupX);
  void Show(const ChangeOutput& pushing, const ChangeOutput& releasing);
  // The side box changed: its group follows it, and the last ticked box stays ticked.
  void SideChanged(const Side& side, const Side& other);
  void Change_OAC_buttonWriteToTredlix_Enabled();

  Side pushing_;
  Side releasing_;
};

}  // namespace tredlix
