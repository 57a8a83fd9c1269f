#pragma once

#include <QDialog>
#include <QString>
#include <optional>

#include "dialogs/DialogContext.h"
#include "model/PedalSetting.h"

namespace tredlix {

// Which pedal a dialog edits, as its title and the debug log name it.
struct EditedPedal {
  int Pedal = 0;  // counted from 0
  int PedalCount = 0;
  // The device's number, for the title when several devices are listed.
  std::optional<int> DeviceNumber;
};

// What the main window knows of a setting dialog: load it with the setting it edits before every
// showing, take the setting back after it, and close it when an exchange fails. Accepted means the
// user chose to write the setting.
class SettingDialog : public QDialog {
  Q_OBJECT

 public:
  SettingDialog(DialogContext context, QWidget* parent);

  // The setting as loaded, with the corrections of the load; after an accepted showing, as the
  // user chose to write it.
  const PedalSetting& Setting() const { return setting_; }

  // Ends an open dialog without writing; during the load, keeps it from being shown.
  void RequestClose();

 protected:
  // Takes the setting and fills the controls (LoadContents). False when the dialog must not be
  // shown: the user declined during the load, or a close was asked for meanwhile (Qt ignores a
  // close of a dialog that is not on screen yet).
  bool LoadSetting(const PedalSetting& setting, const EditedPedal& pedal);
  // The load proper; false when the user declined to go on.
  virtual bool LoadContents() = 0;

  // The window caption from the translated pattern for one device listed (%1: the pedal's
  // name) or for several (%2: the device's number), so that each language orders and spaces
  // its own words.
  QString TitleOf(const QString& oneDevice, const QString& severalDevices) const;
  QString PedalName() const;
  // A debug log line naming the pedal by its index.
  void LogForPedal(const char* before, const char* after) const;

  DialogContext context_;
  PedalSetting setting_;

 private:
  EditedPedal pedal_;
  bool loading_ = false;
  bool closeRequested_ = false;
};

}  // namespace tredlix
