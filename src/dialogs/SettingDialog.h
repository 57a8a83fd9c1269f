#pragma once

#include <QDialog>
#include <QString>

#include "dialogs/DialogContext.h"

namespace tredlix {

// What the main window knows of a setting dialog: load it before every showing, and
// close it when an exchange fails.
class SettingDialog : public QDialog {
  Q_OBJECT

 public:
  SettingDialog(DialogContext context, QWidget* parent);

  // Fills the controls from the record of SelectedPedalNo. False when the dialog must
  // not be shown: the user declined during the load, or a close was asked for meanwhile
  // (Qt ignores a close of a dialog that is not on screen yet).
  bool Load();

  // Ends an open dialog without writing; during the load, keeps it from being shown.
  void RequestClose();

 protected:
  // The load proper; false when the user declined to go on.
  virtual bool LoadContents() = 0;

  // A debug log line naming the pedal by its index.
  void LogForPedal(const char* before, const char* after) const;

  DialogContext context_;

 private:
  bool loading_ = false;
  bool closeRequested_ = false;
};

// The window caption: the kind of dialog, " No." and the device's number when several
// devices are listed, two blanks and the pedal's name.
QString DialogTitle(const QString& kind, const ProcessState& state);

}  // namespace tredlix
