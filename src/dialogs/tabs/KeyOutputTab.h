#pragma once

#include "dialogs/ValuePage.h"
#include "model/KeyOutputEncodings.h"

namespace tredlix {

class KeyModifierSelector;

// "キー出力": one key, with or without held modifiers, or the modifiers alone.
class KeyOutputTab : public ValuePage<KeyOutputSetting> {
  Q_OBJECT

 public:
  KeyOutputTab();

 private:
  void Show(const KeyOutputSetting& value) override;
  KeyOutputSetting Take() const override;
  void UpdateWriteEnabled();

  KeyModifierSelector* selector_;
};

}  // namespace tredlix
