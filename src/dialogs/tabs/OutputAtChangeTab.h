#pragma once

#include "dialogs/ValuePage.h"
#include "model/KeyOutputEncodings.h"

class QCheckBox;
class QGroupBox;

namespace tredlix {

class KeyModifierSelector;

// "変化時に出力": a key or click when the pedal is pressed, another when it is released;
// either side may be switched off, never both.
class OutputAtChangeTab : public ValuePage<OutputAtChangeSetting> {
  Q_OBJECT

 public:
  OutputAtChangeTab();

 private:
  struct Side {
    QCheckBox* Box;
    QGroupBox* Group;
    KeyModifierSelector* Selector;
  };
  Side MakeSide(const char* suffix, const QString& caption, int boxX, int groupX);
  void Show(const OutputAtChangeSetting& value) override;
  OutputAtChangeSetting Take() const override;
  // The side box changed: its group follows it, and the last ticked box stays ticked.
  void SideChanged(const Side& side, const Side& other);
  void UpdateWriteEnabled();

  Side pushing_;
  Side releasing_;
};

}  // namespace tredlix
