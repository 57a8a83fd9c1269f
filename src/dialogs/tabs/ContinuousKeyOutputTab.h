#pragma once

#include "dialogs/ValuePage.h"
#include "model/KeyOutputEncodings.h"

namespace tredlix {

class KeyModifierSelector;
class RateControls;

// "連続キー出力": one key with its modifiers sent again and again, with acceleration and repetition.
class ContinuousKeyOutputTab : public ValuePage<ContinuousKeyOutputSetting> {
  Q_OBJECT

 public:
  ContinuousKeyOutputTab();

 private:
  void Show(const ContinuousKeyOutputSetting& value) override;
  ContinuousKeyOutputSetting Take() const override;
  void UpdateWriteEnabled();

  KeyModifierSelector* selector_;
  RateControls* rate_;
};

}  // namespace tredlix
