#pragma once

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>
#include <vector>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QObject;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QWidget;

namespace tredlix {

// Every control of the setting dialogs.
QFont DialogFont();

// Design positions are pixels relative to the parent control.
void PlaceControl(QWidget& control, int x, int y, int width, int height);
// A control of automatic size: as large as its text needs.
void PlaceControl(QWidget& control, int x, int y);

// A dialog button that Enter never presses: Enter in a field must not write to the device.
QPushButton* MakeDialogButton(QWidget& parent, const char* name, const QString& text);

// Controls of automatic size at their design position.
QRadioButton* MakeRadioButton(QWidget& parent, const QString& name, const QString& text, QPoint at);
QCheckBox* MakeCheckBox(QWidget& parent, const QString& name, const QString& text, QPoint at);
QLabel* MakeLabel(QWidget& parent, const QString& name, const QString& text, QPoint at);
// A label of fixed size with its text centred in it.
QLabel* MakeCentredLabel(QWidget& parent, const QString& name, const QString& text, QRect at);

// One exclusive group. Needed where a page holds radio buttons of its own beside a group
// box with radio buttons: Qt's automatic grouping by parent also takes in the buttons of
// child widgets, so a choice on the page would clear one inside the group box.
QButtonGroup* MakeExclusive(QObject& owner, const std::vector<QAbstractButton*>& buttons);

QGroupBox* MakeGroupBox(QWidget& parent, const QString& name, const QString& title, QRect at);
QListWidget* MakeKeyListBox(QWidget& parent, const QString& name, QRect at);
// Read-only, vertical scroll bar, no tab stop.
QPlainTextEdit* MakeExplanationBox(QWidget& parent, const QString& name, QRect at);
// A whole-number field that takes its value when editing ends, not per keystroke.
QSpinBox* MakeNumberField(QWidget& parent, const QString& name, int minimum, int maximum, QPoint at);

}  // namespace tredlix
