#pragma once

#include <QWidget>

#include "model/PedalSetting.h"

namespace tredlix {

// One page of the advanced setting dialog: it shows a value of its output modes and
// encodes it into the record. The dialog knows its pages only through this, and names
// them from its page table.
class SettingTab : public QWidget {
  Q_OBJECT

 public:
  SettingTab();

  // The record's value, with the decoder's corrections written back into the record.
  virtual void LoadDecoded(PedalSetting& setting) = 0;
  virtual void LoadDefault() = 0;
  // Encodes what the controls show; only the bytes of the page's mode change.
  virtual void Write(PedalSetting& setting) const = 0;

  // Whether what the page shows may be written.
  bool WriteEnabled() const { return writeEnabled_; }

 signals:
  void WriteEnabledChanged();

 protected:
  void SetWriteEnabled(bool enabled);

 private:
  bool writeEnabled_ = false;
};

}  // namespace tredlix
