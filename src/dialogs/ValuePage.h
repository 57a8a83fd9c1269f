#pragma once

#include "dialogs/SettingTab.h"
#include "model/PedalSetting.h"

namespace tredlix {

// How the model reads, offers and stores the value of one page's modes.
template <class Value>
struct ValueCodec {
  // Writes its corrections back into the record.
  Value (*Decode)(PedalSetting& setting);
  Value (*Default)();
  // Changes only the bytes of the value's modes.
  void (*Encode)(PedalSetting& setting, const Value& value);
};

// A page that shows one decoded value and takes it back from its controls: the page
// writes only its controls, Show and Take; loading and writing go through the codec.
template <class Value>
class ValuePage : public SettingTab {
 public:
  explicit ValuePage(ValueCodec<Value> codec) : codec_(codec) {}

  void LoadDecoded(PedalSetting& setting) override { Show(codec_.Decode(setting)); }
  void LoadDefault() override { Show(codec_.Default()); }
  void Write(PedalSetting& setting) const final { codec_.Encode(setting, Take()); }

 protected:
  virtual void Show(const Value& value) = 0;
  virtual Value Take() const = 0;

  const ValueCodec<Value>& Codec() const { return codec_; }

 private:
  ValueCodec<Value> codec_;
};

}  // namespace tredlix
